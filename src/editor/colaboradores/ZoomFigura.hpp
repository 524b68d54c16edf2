// The two framings of the editor's figure, face and full body. ZoomPersonaje implements
// it; the editor controller finds it in its scene when it starts and calls it from the
// item browser, the menus and the gallery.
#pragma once

namespace lirabelle {

class ZoomFigura {
public:
    virtual ~ZoomFigura() = default;
    virtual void PersonajeCara() = 0;
    virtual void PersonajeCuerpo() = 0;
};

}  // namespace lirabelle
