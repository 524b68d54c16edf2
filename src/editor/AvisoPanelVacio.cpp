/*
 * Shows a hint label only while no listed panel is visible, checking again on each update.
 */
#include "editor/AvisoPanelVacio.hpp"

#include "languages/IdiomaController.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void AvisoPanelVacio::update() {
    if (!aviso) return;
    bool cubierto = false;
    for (GameObject* p : paneles) cubierto = cubierto || (p && p->activeInHierarchy());
    GameObject& o = aviso->gameObject();
    // Acts only when the state must change, so setActive is not called on each frame.
    if (o.activeSelf() == cubierto) o.setActive(!cubierto);
    if (cubierto) return;
    const std::string& texto = IdiomaController::actualOIngles().DATOS_DE_LAYOUT_EDITOR[10];
    if (aviso->text != texto) aviso->setText(texto);
}

}  // namespace lirabelle
