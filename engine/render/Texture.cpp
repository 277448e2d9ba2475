#include "engine/render/Texture.h"

#include <atomic>

namespace engine::render {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(Image image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), id_(g_nextTextureId.fetch_add(1)) {}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    ++version_;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        Image img(1, 1);
        img.Fill({255, 255, 255, 255});
        return std::make_shared<Texture>(std::move(img), "white");
    }();
    return white;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit,
                                            std::string name) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

}  // namespace engine::render
