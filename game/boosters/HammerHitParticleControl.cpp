/*
 * Tints the hit sparks and puts their sorting group in the sorting layer that belongs to a stick
 * colour. Each setter does nothing while its reference is unset.
 */
#include "game/boosters/HammerHitParticleControl.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "game/board/EnumConvert.h"

void HammerHitParticleControl::SetColor(engine::Color color) {
    if (particleSystem) particleSystem->startColor = color;
}

void HammerHitParticleControl::SetOrderLayer(ColorType colorType) {
    if (sortingGroup)
        sortingGroup->sortingLayerName =
            engine::render::SortingLayers::IDToName(EnumConvert::ColorToSortingLayer(colorType));
}
