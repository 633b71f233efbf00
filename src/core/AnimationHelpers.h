#pragma once

#include "core/AnimationLayer.h"
#include "core/LayerAnimation.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Class-level helpers the animated parts use when they build and stop their
// animations.
class AnimationHelpers
{
public:
    AnimationHelpers() = delete;

    // Copies what the animation shows now into the layer's model values, so
    // that removing the animation leaves the part where it was on screen.
    static void applyPresentationValues(const LayerAnimation *animation, AnimationLayer &layer);

    // A group running all the animations; a fill mode is applied to every
    // member and the group, and then keeps the group once it ends.
    static LayerAnimation groupAnimations(const std::vector<LayerAnimation> &animations,
                                          const std::optional<QString> &fillMode, bool forEffectLayer,
                                          std::int64_t sublayerCount);

    static double longestAnimationDuration(const std::vector<LayerAnimation> &animations);

    // Duration of a group whose members repeat over `sublayerCount` copies of a
    // sublayer, each copy delayed by the member's "instanceDelay".
    static double effectLayerDuration(const LayerAnimation &animation, std::int64_t sublayerCount);
};
