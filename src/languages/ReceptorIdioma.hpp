// What the tutorial of the editor scene is to the language controller: a component that
// refills its texts from a language table. The shell's tutorial derives from it; the
// IdiomaController calls it at start and at every switch of language.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class IDIOMA;

class ReceptorIdioma : public Component {
public:
    ~ReceptorIdioma() override;
    virtual void EstablecerIdiomatutorial(const IDIOMA& idioma) = 0;
};

}  // namespace lirabelle
