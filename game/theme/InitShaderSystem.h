#pragma once
// The board's theme pass: on the first update that meets themed pieces, the first theme of the
// database dresses every one of them. Pieces made later are dressed by whoever makes them.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"

class InitShaderSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<ThemeObjectComponent> _themeObjectQuery;
    Game::Theme::ThemeDatabaseSO* themeSo = nullptr;
    // 1 until the first themed pieces are dressed; a word, so that the passes skip the system afterwards.
    uint64_t _themePending = 1;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_themeObjectQuery);
        in(themeSo);
    }
    void OnAwake() override { RunOnlyWhen(&_themePending, 1); }
    void OnUpdate(float) override {
        if (_themePending == 0) return;
        _themeObjectQuery.ForEach([&](engine::ecs::Entity, ThemeObjectComponent& piece) {
            themeSo->ApplyTheme(0, piece);
            _themePending = 0;
        });
    }
};
