// The developers' settings for recording trailers: a small file in the data folder that speeds the world up, slows
// the camera down, makes orcs terrible and lets cities build for nothing. A build made for trailers reads it at start,
// and writes one with the defaults when there is none.
#pragma once

struct TrailerModeSettings {
    bool cityUseResources = true;
    bool sonicSpeed = true;
    bool fastSpawn = true;
    float cameraMoveSpeed = 0.001f;
    float cameraMoveMax = 0.02f;
    float cameraZoomSpeed = 3.8f;
    bool superOrcs = true;

    /// Reads the file, or makes it, and applies it.
    static void startEvent();
    void applyTrailerSettings() const;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("cityUseResources", cityUseResources);
        pFields("sonicSpeed", sonicSpeed);
        pFields("fastSpawn", fastSpawn);
        pFields("cameraMoveSpeed", cameraMoveSpeed);
        pFields("cameraMoveMax", cameraMoveMax);
        pFields("cameraZoomSpeed", cameraZoomSpeed);
        pFields("superOrcs", superOrcs);
    }
};
