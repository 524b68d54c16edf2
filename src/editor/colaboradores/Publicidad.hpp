// The advertising placement the editor controller tells about its moments: a category
// opened (counted, on the controller's own counter, towards an interstitial), the way to the scene of characters (the
// interstitial), leaving the editor (the banner goes). The editor's advertising
// controller implements it; in a scene without one, ninguna() stands in and only logs.
#pragma once

#include <string>

#include "platform/base/Log.hpp"

namespace lirabelle {

class Publicidad {
public:
    virtual ~Publicidad() = default;
    // A category chosen: currentNum (the editor controller's count) grows, and at 20 an
    // interstitial is due and the count returns to 0.
    virtual void seDebeMostrarAD(int& currentNum) = 0;
    virtual void mostrarInterstitial() = 0;
    virtual void destruirPublicidad() = 0;

    // The placement of a scene without advertising: every moment is only logged.
    static Publicidad& ninguna() {
        struct Ninguna final : Publicidad {
            static void saltar(const char* que) {
                Log::info(std::string("ControlJuego: no advertising in this scene; ") + que + " skipped");
            }
            void seDebeMostrarAD(int&) override { saltar("counting towards the interstitial"); }
            void mostrarInterstitial() override { saltar("the interstitial"); }
            void destruirPublicidad() override { saltar("removing the banner and the advertising"); }
        };
        static Ninguna sinPublicidad;
        return sinPublicidad;
    }
};

}  // namespace lirabelle
