// The unlocking of catalogue items: fills the editor controller's unlocked and locked item
// lists from the stored item list when the editor starts, offers a locked item in the
// reward dialog (comprar) and unlocks it (activarCofre with its name, or bought with
// coins). One per editor scene, beside the shop; the shop's item cards, the chest, the
// daily gift and the rewarded video call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "records/ItemIndividual.hpp"
#include "records/Paquete.hpp"

namespace lirabelle {

class ControlJuego;
class GameObject;
class Picture;

class ControlTienda : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    ControlJuego* cj = nullptr;       // holds the item lists, the dialogs and the sounds
    Picture* imagenCofre = nullptr;   // "ImageChest", the picture inside the reward dialog
    GameObject* adButton = nullptr;   // the reward dialog's watch-video button
    GameObject* panelPacks = nullptr;  // "PanelPacks" of the packs page: one panel per pack
    GameObject* btnMonedas = nullptr;  // the reward dialog's buy-with-coins button; its label shows the price

    // ---- State -----------------------------------------------------------------------
    // The locked item the reward dialog offers ("" when none): what a watched video grants.
    std::string itemOfrecido;
    int desbloqueos = 0;  // grows with every item unlocked, for the cards to follow

    void start() override;

    // Offers the locked item named id in the reward dialog; a name that is not locked
    // opens nothing. The eyes of either side ("ojoI", "ojoD") are looked up as "ojos".
    void comprar(std::string id);
    // "none": a chest (the chest opening follows). An item name: unlocks it and says so.
    void activarCofre(std::string nombreItem);
    // Opens the chest: while it waits (and no extra chest is left) the message dialog says
    // so; otherwise a random locked item is unlocked, or, with none left, 10, 15, 30 or 40
    // coins are paid. Reached one second after activarCofre("none").
    void activarPanelConfirmacion();
    // The daily gift's item: the first locked one of a category drawn among the first three
    // of the controller's itmFD ("collar", "colitas", "cuernos"); nothing when none is left.
    void acticarcofreD();
    // Coins a chest pays for a draw r from 1 to 99: 10 up to 50, 15 up to 70, 30 up to 95, else 40.
    static int monedasDelCofre(int r);
    // Buys the offered item at its catalogue price and unlocks it; without enough coins
    // the message dialog says so and nothing changes.
    void comprarConMonedas();
    // Fills the packs page with one panel per pack that is not free and not owned, the
    // hidden pack first; "Items" leaves the page as it is. The page is emptied first, so
    // opening it again lists every pack once.
    void cargarElementosIndividualesTienda(std::string tipo);
    void ponerElementoTienda(const Paquete& obj, int indice);
    // A pack panel's button: takes the pack's identifier and does nothing.
    void comprarPaquete(std::string id);
    // Marks obj unlocked in the stored list and moves it to the unlocked list.
    void comprarItemIndividual(const ItemIndividual& obj);

    // The category prefix of a locked item's name and its index in the category's locked
    // sheet ("bocaCompra_12": "boca", 12); the index is -1 when the name has none.
    static std::string prefijoDe(const std::string& id);
    static int indiceDe(const std::string& id, const std::string& prefijo);

private:
    void llenarListas();
    void textosDialogo(const std::string& titulo, const std::string& mensaje);
    // Shows or hides the watch-video button, its words in the player's language.
    void mostrarBotonVideo(bool visible);
};

}  // namespace lirabelle
