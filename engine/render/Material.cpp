/*
 * Looks up render values and materials by name. A property getter that finds no entry returns null
 * or the caller's fallback and inserts nothing. Materials come from two shared built-ins and a map
 * filled by Add. The JSON codec resolves scene names through Find, so a custom material must be
 * added before a scene that names it is read.
 */
#include "engine/render/Material.h"

#include <map>

namespace engine::render {

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

// Created on the first call and shared from then on, so a change to its properties reaches every
// user of it.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>();
    return m;
}

const std::shared_ptr<Material>& Material::TwoTone() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("TwoTone", ShaderKind::TwoTone);
    return m;
}

namespace {
std::map<std::string, std::shared_ptr<Material>>& Added() {
    static std::map<std::string, std::shared_ptr<Material>> added;
    return added;
}
}  // namespace

void Material::Add(std::shared_ptr<Material> material) {
    // A later material of the same name replaces the earlier one in the map; a null pointer is
    // ignored.
    if (material) Added()[material->name()] = std::move(material);
}

std::shared_ptr<Material> Material::Find(const std::string& name) {
    // The built-ins are tested first, so a material added under either of their names is not found
    // here.
    if (name == Default()->name()) return Default();
    if (name == TwoTone()->name()) return TwoTone();
    auto it = Added().find(name);
    return it == Added().end() ? nullptr : it->second;
}

}  // namespace engine::render

void engine::JsonCodec<std::shared_ptr<engine::render::Material>>::Read(const Json& j,
                                                                        std::shared_ptr<render::Material>& m,
                                                                        const std::string& path) {
    if (j.is_null()) {
        m = render::Material::Default();
        return;
    }
    if (!j.is_string()) throw JsonError(path, "expected a material name (a string)");
    // The lookup overwrites m before the check, so m is already null when the unknown-name error
    // is thrown.
    m = render::Material::Find(j.get<std::string>());
    if (!m) throw JsonError(path, "no material named \"" + j.get<std::string>() + "\"");
}
