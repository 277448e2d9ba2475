#pragma once
// Implemented by components that want to hear about triggers touching their object's colliders.
// Calls come after each physics step, never from inside Box2D, to every such component on the
// objects of both colliders (and on the rigid body's object when the collider sits on a child),
// whether the component is enabled or not, as long as its object is active.

namespace engine::physics {

class Collider2D;

class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // Every physics step while the pair touches.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine::physics
