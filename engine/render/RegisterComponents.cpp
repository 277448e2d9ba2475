/*
 * Fills a component registry with the rendering components and two constraints, each under the
 * name that scene files use.
 */
#include "engine/render/RegisterComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Constraints.h"

namespace engine::render {

void RegisterComponents(ComponentRegistry& r) {
    // One name stands for the whole set, so a repeated call on the same registry changes nothing.
    if (r.Contains("SpriteRenderer")) return;
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<SpriteMask>("SpriteMask");
    r.Register<SortingGroup>("SortingGroup");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<engine::PositionConstraint>("PositionConstraint");
    r.Register<engine::RotationConstraint>("RotationConstraint");
}

}  // namespace engine::render
