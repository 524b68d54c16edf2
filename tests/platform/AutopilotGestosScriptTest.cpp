// The script lines of two-finger and wheel gestures: what they read and what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "platform/autopilot/AutopilotScript.hpp"

namespace lirabelle {
namespace {

// The one line of a script that must read.
ScriptLine unica(const std::string& texto) {
    // The checks here do not end the test on failure, so the return below falls back to a default
    // line instead of indexing an empty list.
    const AutopilotScript s = AutopilotScript::parse(texto);
    EXPECT_TRUE(s.ok()) << texto << ": " << (s.errors().empty() ? "" : s.errors()[0].message);
    EXPECT_EQ(s.lines().size(), 1u) << texto;
    return s.lines().empty() ? ScriptLine{} : s.lines()[0];
}

TEST(AutopilotGestosScript, PinchReadsNameScaleAngleAndSteps) {
    // The scale lands in x and the angle in y, the same fields that hold a point in other
    // commands.
    const ScriptLine l = unica("pinch Canvas/ObjetosDrag/ObjetoDrag1 1.5 -30 8\n");
    EXPECT_EQ(l.command, ScriptCommand::Pinch);
    EXPECT_EQ(l.name.text, "Canvas/ObjetosDrag/ObjetoDrag1");
    EXPECT_DOUBLE_EQ(l.x, 1.5);
    EXPECT_DOUBLE_EQ(l.y, -30.0);
    EXPECT_EQ(l.count, 8);
    // Without a step count the gesture takes 10 steps.
    EXPECT_EQ(unica("pinch Luna 2 90").count, 10);
}

TEST(AutopilotGestosScript, WheelReadsANameOrAPointAndShift) {
    const ScriptLine a = unica("wheel Canvas/ObjetosDrag/ObjetoDrag1 -2");
    EXPECT_EQ(a.command, ScriptCommand::Wheel);
    EXPECT_EQ(a.name.text, "Canvas/ObjetosDrag/ObjetoDrag1");
    EXPECT_DOUBLE_EQ(a.dy, -2.0);
    EXPECT_FALSE(a.flag);
    // Two numbers in place of the name leave it empty and fill x and y; the notches go to dy in
    // both forms.
    const ScriptLine b = unica("wheel 540 960 3 shift");
    EXPECT_TRUE(b.name.empty());
    EXPECT_DOUBLE_EQ(b.x, 540.0);
    EXPECT_DOUBLE_EQ(b.y, 960.0);
    EXPECT_DOUBLE_EQ(b.dy, 3.0);
    EXPECT_TRUE(b.flag);
    EXPECT_TRUE(unica("wheel Luna 1 shift").flag);
}

TEST(AutopilotGestosScript, BadGestureLinesAreScriptErrors) {
    // Refused are missing or surplus words, words that are no number, nan, a zero scale, step
    // count or notch count, values far out of range, a last word other than shift, and a hidden
    // object as the target.
    for (const char* linea : {"pinch Luna", "pinch Luna dos 0", "pinch Luna 0 0", "pinch Luna 1000 0", "pinch Luna 2 nan",
                              "pinch Luna 2 99999", "pinch Luna 2 0 0", "pinch Luna 2 0 1 2", "wheel", "wheel Luna",
                              "wheel Luna 0", "wheel Luna arriba", "wheel Luna 1000", "wheel 1 2 3 4", "wheel 5e9 0 1",
                              "wheel Luna 1 ctrl", "wheel hidden:Luna 1"}) {
        const AutopilotScript s = AutopilotScript::parse(linea);
        EXPECT_FALSE(s.ok()) << linea;
        // The error is read only if there is one, since the check above lets the loop go on after
        // a failure.
        if (!s.ok()) {
            EXPECT_EQ(s.errors()[0].line, 1) << linea;
        }
    }
}

}  // namespace
}  // namespace lirabelle
