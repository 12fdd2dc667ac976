#include "game/run/sky_steps.h"

namespace brontor {

namespace {

constexpr Color Grey(float r, float gb) { return Color(r, gb, gb, 1); }

// Columns: tint, rain intensity, shadow strength, lightning.
const SkyStep kSteps[] = {
    {Grey(0.725f, 0.725f), 0, 1.0f, false},
    {Grey(0.5f, 0.45f), 0, 1.0f, false},
    {Grey(0.5f, 0.4f), 0, 1.0f, false},
    {Grey(0.5f, 0.35f), 0, 1.0f, false},
    {Grey(0.5f, 0.3f), 0, 1.0f, false},
    {Grey(0.5f, 0.25f), 0, 1.0f, false},
    {Grey(0.5f, 0.2f), 0, 1.0f, false},
    {Grey(0.5f, 0.15f), 0.15f, 1.0f, false},
    {Grey(0.4f, 0.15f), 0.3f, 1.0f, true},
    {Grey(0.3f, 0.12f), 0.6f, 0.5f, true},
    {Grey(0.15f, 0.1f), 0.6f, 0.25f, true},
    {Grey(0.08f, 0.05f), 0.6f, 0.25f, true},
    {Grey(0.25f, 0.22f), 0.6f, 0.0f, true},
    {Grey(0.35f, 0.35f), 0.15f, std::nullopt, false},
};

}  // namespace

std::span<const SkyStep> SkySteps() { return kSteps; }

}  // namespace brontor
