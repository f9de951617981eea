// The colours that tell files and parameters apart stay apart for readers with the commonest
// colour-vision deficiencies: each pair's CIELAB distance (CIE 1976) after simulating
// protanopia, deuteranopia and tritanopia with the severity-1 matrices of Machado, Oliveira
// and Fernandes, "A physiologically-based model for simulation of color vision deficiency",
// IEEE TVCG 15(6), 2009, on linear sRGB; sRGB to XYZ under D65 as IEC 61966-2-1 gives it.
#include "toolbox/trace_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace ombrix::toolbox {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Two lines a pixel or two wide must differ by more than colours side by side in a swatch.
constexpr double kLeastDistance = 15;

struct Vision {
  const char* name;
  Matrix simulation;
};
constexpr std::array kVisions{
    Vision{"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    Vision{"protanopia",
           {{{0.152286, 1.052583, -0.204868},
             {0.114503, 0.786281, 0.099216},
             {-0.003882, -0.048116, 1.051998}}}},
    Vision{"deuteranopia",
           {{{0.367322, 0.860646, -0.227968},
             {0.280085, 0.672501, 0.047413},
             {-0.011820, 0.042940, 0.968881}}}},
    Vision{"tritanopia",
           {{{1.255528, -0.076749, -0.178779},
             {-0.078411, 0.930809, 0.147602},
             {0.004733, 0.691367, 0.303900}}}},
};

Triple Times(const Matrix& matrix, const Triple& vector) {
  Triple product{};
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column)
      product[row] += matrix[row][column] * vector[column];
  return product;
}

double Linear(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Triple Lab(const QColor& colour, const Matrix& simulation) {
  Triple rgb =
      Times(simulation, {Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())});
  for (double& c : rgb)
    c = std::clamp(c, 0.0, 1.0);
  constexpr Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                           {0.2126729, 0.7151522, 0.0721750},
                           {0.0193339, 0.1191920, 0.9503041}}};
  const Triple xyz = Times(kToXyz, rgb);
  constexpr Triple kWhite{0.95047, 1.0, 1.08883};
  Triple f{};
  for (std::size_t k = 0; k < 3; ++k) {
    const double t = xyz[k] / kWhite[k];
    f[k] = t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  }
  return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

TEST(DistinctColours, StayApartForTheCommonestColourVisionDeficiencies) {
  for (const Vision& vision : kVisions) {
    for (std::size_t a = 0; a < kDistinctColours.size(); ++a) {
      for (std::size_t b = a + 1; b < kDistinctColours.size(); ++b) {
        const Triple first = Lab(kDistinctColours[a], vision.simulation);
        const Triple second = Lab(kDistinctColours[b], vision.simulation);
        const double distance =
            std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
        EXPECT_GE(distance, kLeastDistance)
            << vision.name << ": colours " << a << " and " << b << " are too close";
      }
    }
  }
}

}  // namespace
}  // namespace ombrix::toolbox
