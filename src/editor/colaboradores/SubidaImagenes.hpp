// The picture component's steps the editor controller takes: captures of the scene and of
// thumbnails, sharing, the gallery photo as background and the read-back of a thumbnail.
// PNGUploader implements it; the controller finds it in its scene when it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Sprite.hpp"

namespace lirabelle {

class SubidaImagenes {
public:
    virtual ~SubidaImagenes() = default;
    // A capture of kind tipo ("capture", "icon") stored under nombre.
    virtual void capturarImagen(const std::string& tipo, const std::string& nombre) = 0;
    // The thumbnail of a saved character.
    virtual void capturarMiniatura(const std::string& nombre) = 0;
    virtual void enviarImagen() = 0;
    // Asks for a photo of the device's gallery, at most maxSize pixels on its long side.
    virtual void PickImage(int maxSize) = 0;
    // The stored thumbnail of a character; null when there is none.
    virtual SpritePtr colocarIcono(const std::string& nombre) const = 0;
    // What tells one stored thumbnail of the character from another (its file's size and
    // time), so that the list keeps a card's decoded thumbnail while it is the same file;
    // none when it cannot be told, and the list then reads the thumbnail every time.
    virtual std::optional<std::string> firmaMiniatura(const std::string&) const { return std::nullopt; }
    // Removes the character's stored thumbnail (a character stored from elsewhere must not
    // show the picture of the one it replaced); false when none was removed.
    virtual bool quitarMiniatura(const std::string&) { return false; }
    // Writes `jpeg` as the character's stored thumbnail, where a save writes it; false when
    // it was not written.
    virtual bool escribirMiniatura(const std::string&, const std::vector<uint8_t>&) { return false; }
};

}  // namespace lirabelle
