#pragma once
// A box drawn by the renderer: size in local units, centred on the object (so the object's
// scale still applies), one flat colour, a picture laid over that colour on the faces that
// faceTextureMask names, and an outline band around it while `outline` is set (a selected tile). Drawn from the main camera
// when its object is on a layer the camera culls in.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Faces of the box, by the local axis they face.
enum class BoxFace : uint8_t { PosX, NegX, PosY, NegY, PosZ, NegZ };
constexpr uint8_t FaceBit(BoxFace f) { return static_cast<uint8_t>(1u << static_cast<int>(f)); }
constexpr uint8_t kAllFaces = 0x3f;

class MeshRenderer : public Behaviour {
public:
    Vec3 size{1, 1, 1};
    Color color = Color::White();
    // Resource path of a PNG ("Sprites/Tiles/T000Rose"); empty or missing draws colour only.
    std::string texture;
    // Faces that show the texture; the others show the colour. Tiles lie face up (+Y).
    uint8_t faceTextureMask = FaceBit(BoxFace::PosY);
    // A picture standing in the world (a pointing hand): only the textured faces draw, with
    // nothing under the picture, so its see-through parts show what is behind it.
    bool pictureOnly = false;
    // On a textured face whose sides differ (a tile's narrow rim), the middle of the picture shows
    // at the picture's own proportions instead of the whole picture squashed into the face.
    bool cropPictureToFace = false;
    bool outline = false;
    Color outlineColor{1, 0.85f, 0.2f, 1};
    float outlineWidth = 0.08f;  // in local units, added on every side
};

}  // namespace engine
