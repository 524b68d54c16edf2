/*
 * Tells the component registry about the UI component types and the 2D box collider: for each, a
 * name, the data members offered as fields and the methods offered as operations. Field groups
 * shared by several types are added by small templates, which registerUiComponents calls on a
 * type's builder before adding the type's own fields. The names are plain strings, apart from the
 * C++ identifiers they match, so renaming a member does not rename its field. A public member not
 * listed here, such as Toggle's setIsOnWithoutNotify, is not offered by this code.
 */
#include "platform/ui/UiComponents.hpp"

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/DialogKeys.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/FigureGroup.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/KeyShortcut.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LandscapeRect.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TabletRect.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/Tooltip.hpp"
#include "platform/ui/TooltipPanel.hpp"
#include "platform/ui/TouchFollower.hpp"

namespace lirabelle {
namespace {

// Works for any T that has these two members. The template keyword is needed because the type of b
// depends on T; without it the < after field would be read as a comparison.
template <class T> void graphicFields(ComponentRegistry::Builder<T>& b) {
    b.template field<Color>("color", &T::color).template field<bool>("raycastTarget", &T::raycastTarget);
}

// The value type is spelled out in each call because a pointer to an inherited member has the base
// class as its class type: &Toggle::interactable does not have the type bool Toggle::*. With the
// value type given, the pointer can convert to a member of T. The plain field calls further down
// name members without this help.
template <class T> void selectableFields(ComponentRegistry::Builder<T>& b) {
    // Fields of the base class, seen as fields of T.
    b.template field<bool>("interactable", &T::interactable)
        .template field<Picture*>("targetGraphic", &T::targetGraphic)
        .template field<Color>("normalColor", &T::normalColor)
        .template field<Color>("pressedColor", &T::pressedColor)
        .template field<Color>("disabledColor", &T::disabledColor)
        .template field<SpritePtr>("pressedSprite", &T::pressedSprite)
        .template field<SpritePtr>("disabledSprite", &T::disabledSprite);
}

// The band and the values of a screen-shape component.
template <class T> void shapeFields(ComponentRegistry::Builder<T>& b) {
    // TabletRect and LandscapeRect get the same field names from here, so a field added to this
    // list must exist in both classes.
    b.template field<float>("minProportion", &T::minProportion)
        .template field<float>("maxProportion", &T::maxProportion)
        .template field<Vector2>("anchorMin", &T::anchorMin)
        .template field<Vector2>("anchorMax", &T::anchorMax)
        .template field<Vector2>("pivot", &T::pivot)
        .template field<Vector2>("size", &T::size)
        .template field<Vector2>("position", &T::position)
        .template field<Vector2>("scale", &T::scale);
}

}  // namespace

// Each block below holds one builder named b, so the name can be used again for the next type. The
// builder needs a name there because the shared templates take it by non-const reference; types
// without shared fields chain their calls straight from define.
void registerUiComponents(ComponentRegistry& r) {
    // Canvas and FigureGroup are registered by name alone, with no fields or operations.
    r.define<Canvas>("Canvas");
    r.define<FigureGroup>("FigureGroup");
    {
        auto b = r.define<TabletRect>("TabletRect");
        shapeFields(b);
    }
    {
        auto b = r.define<LandscapeRect>("LandscapeRect");
        shapeFields(b);
    }

    {
        auto b = r.define<Picture>("Picture");
        graphicFields(b);
        b.field("sprite", &Picture::sprite)
            .field("preserveAspect", &Picture::preserveAspect)
            .field("nativeSize", &Picture::nativeSize)
            .field("sliced", &Picture::sliced)
            .field("fillAmount", &Picture::fillAmount)
            .field("fillMethod", &Picture::fillMethod)
            .field("fillOrigin", &Picture::fillOrigin)
            .field("drawBehindParent", &Picture::drawBehindParent);
    }
    {
        auto b = r.define<Label>("Label");
        graphicFields(b);
        b.field("text", &Label::text)
            .field("font", &Label::font)
            .field("fontSize", &Label::fontSize)
            .field("bestFit", &Label::bestFit)
            .field("minFontSize", &Label::minFontSize)
            .field("maxFontSize", &Label::maxFontSize)
            .field("alignment", &Label::alignment)
            .field("lineSpacing", &Label::lineSpacing);
    }
    {
        auto b = r.define<Button>("Button");
        selectableFields(b);
        // onClick is a data member and goes in as a field, while press is a method and goes in as
        // an operation.
        b.field("onClick", &Button::onClick).operation("press", &Button::press);
    }
    // The members are not listed on the group: each toggle names its group in its own field and
    // joins when it is enabled or started.
    r.define<ToggleGroup>("ToggleGroup").field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    {
        auto b = r.define<Toggle>("Toggle");
        selectableFields(b);
        // The isOn field is the bare member, so writing it raises no event and tells no group;
        // Toggle's awake and start then bring the graphic into line. The setIsOn operation takes
        // the full path, with the group's rules and the change actions.
        b.field("isOn", &Toggle::isOn)
            .field("group", &Toggle::group)
            .field("graphic", &Toggle::graphic)
            .field("onValueChanged", &Toggle::onValueChanged)
            .operation("setIsOn", &Toggle::setIsOn);
    }
    {
        auto b = r.define<Slider>("Slider");
        selectableFields(b);
        // The value is offered both as a field and through the setValue operation.
        b.field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("value", &Slider::value)
            .field("direction", &Slider::direction)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("onValueChanged", &Slider::onValueChanged)
            .operation("setValue", &Slider::setValue);
    }
    {
        auto b = r.define<Scrollbar>("Scrollbar");
        selectableFields(b);
        // Unlike the slider, the scrollbar gets no operation here, so its value is offered as a
        // field only.
        b.field("value", &Scrollbar::value)
            .field("size", &Scrollbar::size)
            .field("direction", &Scrollbar::direction)
            .field("handleRect", &Scrollbar::handleRect)
            .field("onValueChanged", &Scrollbar::onValueChanged);
    }
    {
        auto b = r.define<Dropdown>("Dropdown");
        selectableFields(b);
        // Besides its value, the list itself can be worked by name, through the show and hide
        // operations.
        b.field("options", &Dropdown::options)
            .field("value", &Dropdown::value)
            .field("captionText", &Dropdown::captionText)
            .field("listTemplate", &Dropdown::listTemplate)
            .field("itemTemplate", &Dropdown::itemTemplate)
            .field("onValueChanged", &Dropdown::onValueChanged)
            .operation("setValue", &Dropdown::setValue)
            .operation("show", &Dropdown::show)
            .operation("hide", &Dropdown::hide);
    }
    {
        auto b = r.define<TextField>("TextField");
        selectableFields(b);
        // The text field is the bare member too: a text written there is cleaned, cut to
        // characterLimit and put on the label when awake passes it through set, without raising
        // onValueChanged. The limit and multiLine therefore need their values before awake runs.
        b.field("text", &TextField::text)
            .field("characterLimit", &TextField::characterLimit)
            .field("multiLine", &TextField::multiLine)
            .field("textComponent", &TextField::textComponent)
            .field("placeholder", &TextField::placeholder)
            .field("onValueChanged", &TextField::onValueChanged)
            .field("onEndEdit", &TextField::onEndEdit)
            .field("onSubmit", &TextField::onSubmit)
            .operation("activate", &TextField::activate)
            .operation("deactivate", &TextField::deactivate);
    }
    // Registered without selectableFields, so interactable, the state colours and the state
    // sprites are not offered for a scroll view.
    r.define<ScrollView>("ScrollView")
        .field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("movementType", &ScrollView::movementType)
        .field("elasticity", &ScrollView::elasticity)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .field("mask", &ScrollView::mask)
        .field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollView::verticalScrollbar)
        .field("onValueChanged", &ScrollView::onValueChanged);
    r.define<GridLayout>("GridLayout")
        .field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("paddingLeft", &GridLayout::paddingLeft)
        .field("paddingRight", &GridLayout::paddingRight)
        .field("paddingTop", &GridLayout::paddingTop)
        .field("paddingBottom", &GridLayout::paddingBottom)
        .field("constraint", &GridLayout::constraint)
        .field("constraintCount", &GridLayout::constraintCount)
        .field("fitContent", &GridLayout::fitContent)
        .operation("layoutNow", &GridLayout::layoutNow);
    // Has no settings, only the state of a running drag. It needs a BoxCollider2D on the same
    // object, since a drag starts only when the point query returns that object's own collider.
    r.define<TouchFollower>("TouchFollower");
    r.define<DialogKeys>("DialogKeys")
        .field("closeButton", &DialogKeys::closeButton)
        .field("confirmButton", &DialogKeys::confirmButton);
    r.define<KeyShortcut>("KeyShortcut").field("keys", &KeyShortcut::keys);
    // With a table named, text still serves as the fallback for when the lookup gives no words.
    r.define<Tooltip>("Tooltip").field("table", &Tooltip::table).field("slot", &Tooltip::slot).field("text", &Tooltip::text);
    // When box is left unset, start takes the first child of the panel's object; label has no such
    // fallback, and without it no tip is shown. The padding counts on both sides: at font size 20
    // and padding 18 the box is 20 * 1.3 + 36 = 62 units high. The offset's y is negative for a
    // box below the pointer, as y grows upwards.
    r.define<TooltipPanel>("TooltipPanel")
        .field("box", &TooltipPanel::box)
        .field("label", &TooltipPanel::label)
        .field("delay", &TooltipPanel::delay)
        .field("padding", &TooltipPanel::padding)
        .field("margin", &TooltipPanel::margin)
        .field("offset", &TooltipPanel::offset);
    // Comes from the 2D side rather than the UI, and is registered here along with the
    // TouchFollower that depends on it.
    r.define<BoxCollider2D>("BoxCollider2D")
        .field("size", &BoxCollider2D::size)
        .field("offset", &BoxCollider2D::offset)
        .field("isTrigger", &BoxCollider2D::isTrigger)
        .field("layer", &BoxCollider2D::layer);
}

}  // namespace lirabelle
