#pragma once
// An entity provider for objects of the main scene: they are enabled before the scene's installer
// has built its world, so one that found no world then takes its entity at Start.

#include "engine/scene/EntityProvider.h"

template <class T>
class LateEntityProvider : public engine::EntityProvider<T> {
  public:
    void Start() override {
        if (!this->HasEntity()) this->OnEnable();
    }
};
