// Fades between the two views of the world: tile graphics and sprites close up, one pixel a tile from far away.
#pragma once

class QualityChanger {
public:
    /// A building's scale in the tile view.
    static constexpr float BUILDING_SCALE = 0.25f;

    /// Takes the camera's orthographic size.
    void zoomUpdated(float pZoom);
    /// Once a frame.
    void update();
    /// Jumps to the end of the fade.
    void finishFade();
    /// Back to the tile view.
    void reset();

    /// False once the pixel map has wholly taken the place of tiles, buildings, shadows and small creatures.
    bool showsDetail() const { return !lowRes || changeMod < 1; }

    /// The pixel map is shown, or is being faded to.
    bool lowRes = false;
    /// From 0 in the tile view to 1 on the pixel map, and the same eased.
    float changeMod = 0;
    float changeModTween = 0;
    /// The height scale of buildings, which flatten as the pixel map comes.
    float tweenBuildings = BUILDING_SCALE;

private:
    void setFade(float pFade);
};
