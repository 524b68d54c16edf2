// A stand-in for the editor controller's collaborators in scenes built without them: a
// component implementing each collaborator interface, whose steps a test sets one by one
// (an unset step does nothing). conectar() puts it in the controller's slots of the
// interfaces whose steps are set; the controller's weak handles keep their rule.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "editor/ControlJuego.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle::testing {

// Each override forwards to the step of its group in paso, read at the moment of the call, so a
// test may replace a step after connecting. The usual order is crear, set the steps, then
// conectar, because conectar looks at which steps are set only when it runs.
class ColaboradoresDoble : public Component,
                           public ZoomFigura,
                           public HerramientaPosicion,
                           public SubidaImagenes,
                           public FondoEscena,
                           public VistaEscenaPersonajes,
                           public Publicidad {
public:
    // The steps are grouped by the interface they serve, and the group decides which slot conectar
    // fills. Some step names differ from the method that runs them: PickImage runs
    // elegirFondoGaleria, colocarIcono runs cargarMiniatura and seDebeMostrarAD runs
    // contarInterstitial.
    struct Pasos {
        // ZoomFigura
        std::function<void()> zoomPersonajeCara, zoomPersonajeCuerpo;
        // HerramientaPosicion
        std::function<void()> alCambiarCategoria, quitarRecuadro;
        // SubidaImagenes
        std::function<void(const std::string& tipo, const std::string& nombre)> capturarImagen;
        std::function<void(const std::string& nombre)> capturarMiniatura;
        std::function<void()> enviarImagen;
        std::function<void(int)> elegirFondoGaleria;
        std::function<SpritePtr(const std::string& nombre)> cargarMiniatura;
        std::function<void(const std::string& nombre)> quitarMiniatura;
        // FondoEscena
        std::function<void(const std::string& fondo, const std::string& piso)> ponerPisoFondo;
        std::function<void(const std::string& piso)> ponerPiso;
        std::function<void(SpritePtr)> ponerFondo;
        std::function<void()> quitarFondoYPiso;
        std::function<void(const std::string& piso)> ponerFondoCargado;
        std::function<SpritePtr()> spriteSubirFondo;
        // VistaEscenaPersonajes
        std::function<bool()> escenaPersonajesVisible;
        std::function<void(const std::string&)> verEditorMulti;
        std::function<void()> ocultarVistaPersonaje;
        std::function<GameObject*()> contenedorFiguras;
        // Publicidad
        std::function<void()> contarInterstitial, mostrarInterstitial, destruirPublicidad;
    } paso;

    // Made on an object of its own in the current scene.
    static ColaboradoresDoble& crear() {
        // Returned by reference so that the test can fill paso and then call conectar on the same
        // object.
        return *GameObject::create("ColaboradoresDoble")->addComponent<ColaboradoresDoble>();
    }

    // One set step connects its whole interface, and the other methods of that interface then do
    // nothing or give an empty result. With only ponerPiso set, for example, the background slot
    // is filled and spriteSubirFondo answers nullptr. A group with no step set leaves its slot as
    // it was, so whatever the controller already had there stays.
    void conectar(ControlJuego& c) {
        ControlJuego::Colaboradores& k = c.colaboradores;
        if (paso.zoomPersonajeCara || paso.zoomPersonajeCuerpo) k.zoom.poner(*this);
        if (paso.alCambiarCategoria || paso.quitarRecuadro) k.posicion.poner(*this);
        if (paso.capturarImagen || paso.capturarMiniatura || paso.enviarImagen || paso.elegirFondoGaleria ||
            paso.cargarMiniatura) {
            k.imagenes.poner(*this);
        }
        if (paso.ponerPisoFondo || paso.ponerPiso || paso.ponerFondo || paso.quitarFondoYPiso ||
            paso.ponerFondoCargado || paso.spriteSubirFondo) {
            k.fondo.poner(*this);
        }
        if (paso.escenaPersonajesVisible || paso.verEditorMulti || paso.ocultarVistaPersonaje || paso.contenedorFiguras) {
            k.vista.poner(*this);
        }
        if (paso.contarInterstitial || paso.mostrarInterstitial || paso.destruirPublicidad) k.publicidad.poner(*this);
    }

    // The overrides without a result go through llamar, which accepts an unset step.
    void PersonajeCara() override { llamar(paso.zoomPersonajeCara); }
    void PersonajeCuerpo() override { llamar(paso.zoomPersonajeCuerpo); }
    void alCambiarCategoria() override { llamar(paso.alCambiarCategoria); }
    void quitarRecuadro() override { llamar(paso.quitarRecuadro); }
    void capturarImagen(const std::string& t, const std::string& n) override { llamar(paso.capturarImagen, t, n); }
    void capturarMiniatura(const std::string& n) override { llamar(paso.capturarMiniatura, n); }
    void enviarImagen() override { llamar(paso.enviarImagen); }
    // The limit passed by the caller reaches the step unchanged, so a test can check it.
    void PickImage(int maximo) override { llamar(paso.elegirFondoGaleria, maximo); }
    // Steps that give a value cannot use llamar, which drops results, so the unset case is handled
    // here with a null sprite.
    SpritePtr colocarIcono(const std::string& n) const override { return paso.cargarMiniatura ? paso.cargarMiniatura(n) : nullptr; }
    // The step itself returns nothing, so the answer only tells whether one is set: true after
    // running it, false when there was none to run.
    bool quitarMiniatura(const std::string& n) override {
        llamar(paso.quitarMiniatura, n);
        return static_cast<bool>(paso.quitarMiniatura);
    }
    void ponerPisoFondo(const std::string& f, const std::string& p) override { llamar(paso.ponerPisoFondo, f, p); }
    void ponerPiso(std::string p) override { llamar(paso.ponerPiso, p); }
    void ponerFondo(SpritePtr s) override { llamar(paso.ponerFondo, s); }
    // The step takes its name from both things removed, the background and the floor.
    void QuitarFondo() override { llamar(paso.quitarFondoYPiso); }
    void ponerFondoCargado(const std::string& p) override { llamar(paso.ponerFondoCargado, p); }
    SpritePtr spriteSubirFondo() const override { return paso.spriteSubirFondo ? paso.spriteSubirFondo() : nullptr; }
    // Unset means not visible. The left side is tested first because calling an empty
    // std::function throws.
    bool escenaVisible() const override { return paso.escenaPersonajesVisible && paso.escenaPersonajesVisible(); }
    void verEditorMulti(std::string tipo) override { llamar(paso.verEditorMulti, tipo); }
    void ocultarVistaPersonaje() override { llamar(paso.ocultarVistaPersonaje); }
    // Callers get nullptr while no container step is set.
    GameObject* contenedorFiguras() const override { return paso.contenedorFiguras ? paso.contenedorFiguras() : nullptr; }
    // The counter comes in by reference but is neither read nor changed, and the step does not
    // receive it. A test that needs a count keeps its own in the step.
    void seDebeMostrarAD(int&) override { llamar(paso.contarInterstitial); }
    void mostrarInterstitial() override { llamar(paso.mostrarInterstitial); }
    void destruirPublicidad() override { llamar(paso.destruirPublicidad); }

private:
    // Runs the step only when it holds something, since an empty std::function throws
    // std::bad_function_call. Arguments are forwarded, so a string or sprite taken as a named
    // parameter arrives as an lvalue and the step sees the caller's value. Any result is
    // discarded.
    template <class F, class... A> static void llamar(const F& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
};

}  // namespace lirabelle::testing
