/*
 * Works through the recorded references in reading order and stops at the first that fails,
 * leaving the fields resolved before it already set.
 */
#include "engine/scene/SceneRefs.h"

namespace engine {

void SceneRefs::Resolve(const void* context, Lookup lookup) {
    for (const Pending& p : _pending) {
        GameObject* target = lookup(context, p.target);
        if (!target) throw JsonError(p.fieldPath, "no object at \"" + p.target + "\" in this file");
        if (!p.assign(p.slot, target))
            throw JsonError(p.fieldPath, "\"" + p.target + "\" has no component of the field's type");
    }
    _pending.clear();
}

}  // namespace engine
