#include "shell/TapAnimation.hpp"

#include <memory>

#include "pictures/PNGUploader.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {
constexpr float kLado = 180.0f;  // the ring's box in canvas units, at its largest scale
}

TapAnimation* TapAnimation::buscar(Engine& engine) {
    GameObject* canvas = engine.scenes().persistent().root().child(CANVAS);
    GameObject* anillo = canvas ? canvas->child(OBJETO) : nullptr;
    return anillo ? anillo->getComponent<TapAnimation>() : nullptr;
}

TapAnimation* TapAnimation::crear(Engine& engine) {
    if (TapAnimation* hecho = buscar(engine)) return hecho;
    SpritePtr sprite = engine.resources().loadSprite(SPRITE);
    if (!sprite) {
        Log::warning(std::string("TapAnimation: the resource store has no ") + SPRITE + "; taps show no effect");
        return nullptr;
    }
    GameObject* canvas = GameObject::create(CANVAS, &engine.scenes().persistent().root());
    // The picture routine hides what carries this tag for the frame it reads.
    canvas->setTag(PNGUploader::ETIQUETA_FUERA_DE_FOTO);
    canvas->addRect();
    canvas->addComponent<Canvas>()->fit();

    GameObject* anillo = GameObject::create(OBJETO, canvas);
    RectTransform& r = anillo->addRect();
    r.anchorMin = r.anchorMax = {0.0f, 0.0f};
    r.sizeDelta = {kLado, kLado};
    auto* imagen = anillo->addComponent<Picture>();
    imagen->sprite = std::move(sprite);
    imagen->preserveAspect = true;
    imagen->raycastTarget = false;
    imagen->color = Color::clear();
    // Named before it is attached: an animator reads its controller when it wakes.
    auto nuevo = std::make_unique<Animator>();
    nuevo->controllerName = CONTROLADOR;
    // Hidden for the frame a picture is read, it goes on fading afterwards.
    nuevo->keepStateOnDisable = true;
    auto* animador = static_cast<Animator*>(anillo->addComponent(std::move(nuevo)));
    auto* efecto = anillo->addComponent<TapAnimation>();
    efecto->animator = animador;
    return efecto;
}

void TapAnimation::start() {
    if (!animator) animator = gameObject().getComponent<Animator>();
}

void TapAnimation::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    const Touch& t = input->touch(0);
    if (t.phase != TouchPhase::Began) return;
    if (animator && animator->isInState(ESTADO) && animator->stateTime() < animator->stateLength()) dejarCopia();
    const Vector2 punto = input->screenToScene(t.position);
    gameObject().setPosition({punto.x, punto.y, 0.0f});
    if (animator) animator->play(ESTADO);
}

void TapAnimation::dejarCopia() {
    GameObject* copia = GameObject::instantiate(gameObject(), gameObject().parent());
    copia->setName(std::string(OBJETO) + "Copia");
    // The copy only fades where it is: it follows no touch.
    if (auto* efecto = copia->getComponent<TapAnimation>()) {
        efecto->setEnabled(false);
        Engine::current().destroy(*efecto);
    }
    if (auto* animador = copia->getComponent<Animator>()) animador->play(ESTADO_COPIA);
}

}  // namespace lirabelle
