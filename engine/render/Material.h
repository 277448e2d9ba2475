#pragma once
// Materials and per-renderer property blocks. The two-tone material draws "_InTexture" tinted
// "_InColor" over "_OutTexture" tinted "_OutColor", and "_OutlineTexture" on top while "_Outline"
// is 1: the look every themed board piece uses. The plain material draws the sprite in its colour.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::render {

class MaterialPropertyBlock {
  public:
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        textures_[name] = std::move(texture);
    }
    void SetColor(const std::string& name, Color color) { colors_[name] = color; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    Color GetColor(const std::string& name, Color fallback = Color::clear()) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    bool isEmpty() const { return textures_.empty() && colors_.empty() && floats_.empty(); }
    void Clear() {
        textures_.clear();
        colors_.clear();
        floats_.clear();
    }

  private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

enum class ShaderKind { Sprite, TwoTone };

class Material {
  public:
    explicit Material(std::string name = "Sprites-Default", ShaderKind shader = ShaderKind::Sprite)
        : name_(std::move(name)), shader_(shader) {}
    const std::string& name() const { return name_; }
    ShaderKind shader() const { return shader_; }
    // The material's own values; a renderer's property block overrides them.
    MaterialPropertyBlock& properties() { return properties_; }
    const MaterialPropertyBlock& properties() const { return properties_; }

    static const std::shared_ptr<Material>& Default();
    // The two-tone material of themed pieces.
    static const std::shared_ptr<Material>& TwoTone();
    // "Sprites-Default", "TwoTone", or one added with Add; null for an unknown name.
    static std::shared_ptr<Material> Find(const std::string& name);
    static void Add(std::shared_ptr<Material> material);

  private:
    std::string name_;
    ShaderKind shader_;
    MaterialPropertyBlock properties_;
};

}  // namespace engine::render

#include "engine/core/JsonVisit.h"

namespace engine {
// Scene files name materials; an unknown name is an error naming the field.
template <>
struct JsonCodec<std::shared_ptr<render::Material>> {
    static Json Write(const std::shared_ptr<render::Material>& m) {
        return m ? Json(m->name()) : Json(nullptr);
    }
    static void Read(const Json& j, std::shared_ptr<render::Material>& m, const std::string& path);
};
}  // namespace engine
