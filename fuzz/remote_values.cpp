// The remote values file, then the game's reading of every value from it.

#include "engine/services/RemoteConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/RemoteManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::RemoteConfig remote =
        engine::RemoteConfig::FromText(fuzz::Text(data, size), "remote-config.json");
    RemoteManager::ReadRemoteValues(remote);
    if (RemoteManager::LevelGainGold < 0 || RemoteManager::LevelGainGold > 1'000'000 ||
        RemoteManager::EnergyRechargeTime < 1)
        fuzz::Broken("a remote value passed outside its range");
    return 0;
}
