// The shop's three pages (chest, items, packs) and the switch between them: the tabs call
// cambiarPantalla with the page's name. One per shop panel, on the shop in the editor
// scene; reached through Instance() (the latest to start). The shop's tab buttons call it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class AudioSource;
class GameObject;
class Graphic;
class Label;
class Scrollbar;

class StoreControl : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    GameObject* cofre = nullptr;      // the chest page
    GameObject* items = nullptr;      // the items page
    GameObject* pack = nullptr;       // the packs page, with "PanelPacks" holding one panel per pack
    GameObject* btnsItems = nullptr;  // the items page's row of category buttons
    Scrollbar* scrollbarT = nullptr;  // the one vertical scrollbar the shown page's scroll view uses
    AudioSource* audioClick = nullptr;
    // The tabs of the chest, items and packs pages, in that order: their pictures (the shown
    // page's is marked) and their labels (texts of the current language).
    std::vector<Graphic*> pestanas;
    std::vector<Label*> textosPestanas;
    Label* textoRegalo = nullptr;  // the chest page's daily gift button, if set

    static StoreControl* Instance();  // null when none has started

    void awake() override;
    void onEnable() override;  // the tabs' and the gift button's texts in the current language

    // "cofre", "items" or "packs": shows that page (with the category row for the items)
    // and gives its scroll view the scrollbar; any other value changes nothing.
    void cambiarPantalla(std::string tipo);
    // Takes its argument and does nothing: the items page's categories are its own buttons.
    void cambiarPestañaItem(int numero);

private:
    void mostrarPagina(GameObject* pagina);
    void marcarPestana();
};

}  // namespace lirabelle
