#pragma once
// The board's theme pass: on the first update that meets themed pieces, the first theme of the
// database dresses every one of them. Pieces made later are dressed by whoever makes them.

#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"

class InitShaderSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::Ecs::Query<ThemeObjectComponent> _themeObjectQuery;
    Game::Theme::ThemeDatabaseSO* themeSo = nullptr;
    bool _hasShaderRendered = false;

    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_themeObjectQuery);
        in(themeSo);
    }
    void OnUpdate(float) override {
        if (_hasShaderRendered) return;
        _themeObjectQuery.ForEach([&](engine::ecs::Entity, ThemeObjectComponent& piece) {
            themeSo->ApplyTheme(0, piece);
            _hasShaderRendered = true;
        });
    }
};
