#pragma once
// Indices of the engine's physics layers, looked up by name once per run (Fill). The names are
// fixed; which index carries which name is a project setting (BoardPhysicsSettings).

class PhysicsLayers {
  public:
    static inline int DefaultLayer = -1;
    static inline int TransparentFXLayer = -1;
    static inline int IgnoreRaycastLayer = -1;
    static inline int WaterLayer = -1;
    static inline int UILayer = -1;
    static inline int PostProcessingLayer = -1;
    static inline int GreenLayerLayer = -1;
    static inline int BlueLayerLayer = -1;
    static inline int PurpleLayerLayer = -1;
    static inline int LightBlueLayerLayer = -1;
    static inline int OrangeLayerLayer = -1;
    static inline int RedLayerLayer = -1;
    static inline int PinkLayerLayer = -1;
    static inline int LightPurpleLayerLayer = -1;
    static inline int LightGreenLayerLayer = -1;
    static inline int YellowLayerLayer = -1;
    static inline int GoldLayerLayer = -1;
    static inline int ScrewHoleLayer = -1;
    static inline int ScrewHoleTriggerLayer = -1;
    static inline int StickHoleLayer = -1;
    static inline int LevelEndCheckerLayer = -1;
    static inline int MintLayerLayer = -1;

    // Reads every index from the engine's layer names; a name the project lacks gives -1.
    static void Fill();

    PhysicsLayers() = delete;
};
