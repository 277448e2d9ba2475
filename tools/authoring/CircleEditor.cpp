/*
 * Fills boundList with a sprite's outline in world space, either by shifting the vertices or by
 * applying the sprite object's whole placement; both methods overwrite the same list.
 */
#include "tools/authoring/CircleEditor.h"

namespace authoring {

void CircleEditor::SetBoundsArray() {
    boundList.clear();
    for (const engine::Vector2& v : spriteVertices)
        boundList.push_back({v.x + position.x, v.y + position.y, 0});
}

const std::vector<engine::Vector3>& CircleEditor::GetBoundsArray() {
    boundList.clear();
    for (const engine::Vector2& v : spriteVertices) {
        const engine::Vector2 w = spriteRenderer.LocalToWorld(v);
        boundList.push_back({w.x, w.y, 0});
    }
    return boundList;
}

}  // namespace authoring
