#include "LevelColors.h"

#include <gtest/gtest.h>

#include <QColor>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Colour-vision deficiencies simulated as Machado, Oliveira and Fernandes
// (2009) do, at full severity: a matrix over linear sRGB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision Visions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
    double l, a, b;
};

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour as someone with this vision sees it, in CIELAB (D65). The
// simulated channels are clamped to what a screen shows, as a simulated
// picture would be; docs/colours.md says so.
Lab Seen(const QColor& colour, const Matrix& m)
{
    const double in[3] = {Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(const Lab& p, const Lab& q)
{
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

double Contrast(const QColor& one, const QColor& other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

struct State {
    std::string name;
    int shade;
};

std::vector<State> AllStates()
{
    std::vector<State> states{{"unvisited", UnvisitedShade}};
    for (int level = 0; level < 20; ++level)
        states.push_back({"level " + std::to_string(level), level});
    return states;
}

class DistinctPaletteTest : public testing::Test {
protected:
    void SetUp() override { SetPalette(Palette::Distinct); }
    void TearDown() override { SetPalette(Palette::Original); }
};

// Side by side, any two of the 21 states differ by at least 17 in CIELAB
// (about seven times a just noticeable difference) for each vision.
TEST_F(DistinctPaletteTest, EveryTwoStatesDifferForEveryVision)
{
    const std::vector<State> states = AllStates();
    for (const Vision& vision : Visions)
        for (std::size_t i = 0; i < states.size(); ++i)
            for (std::size_t j = i + 1; j < states.size(); ++j)
                EXPECT_GE(Distance(Seen(LevelColor(states[i].shade), vision.matrix),
                                   Seen(LevelColor(states[j].shade), vision.matrix)),
                          17)
                    << states[i].name << " and " << states[j].name << " with " << vision.name;
}

// Nor does a level look like the source's or the current vertex's ring, or
// the hints' magenta. (A vertex not reached yet wears no ring.)
TEST_F(DistinctPaletteTest, NoLevelLooksLikeARingOrAHint)
{
    const QColor marks[] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(200, 0, 200)};
    for (const Vision& vision : Visions)
        for (int level = 0; level < 20; ++level)
            for (const QColor& mark : marks)
                EXPECT_GE(Distance(Seen(LevelColor(level), vision.matrix), Seen(mark, vision.matrix)), 17)
                    << "level " << level << " and " << mark.name().toStdString() << " with " << vision.name;
}

TEST_F(DistinctPaletteTest, NumbersReadOnEveryFill)
{
    for (const State& state : AllStates())
        EXPECT_GE(Contrast(NumberColor(state.shade), LevelColor(state.shade)), 4.5) << state.name;
}

// The original palette shares colours between levels, which is why the
// other one exists; the check above would find it out.
TEST(OriginalPaletteTest, SharesColoursAndUnvisitedLooksLikeLevelZero)
{
    EXPECT_EQ(LevelColor(7), LevelColor(12));
    EXPECT_EQ(LevelColor(UnvisitedShade), LevelColor(0));
}

} // namespace
