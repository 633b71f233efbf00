/*
 * Works on animation descriptions before they start and as they are stopped. One helper freezes a
 * layer at what it shows; the others build a group and work out how long it must run to cover its
 * longest member. They keep no state of their own and change only the layer passed in.
 */
#include "core/AnimationHelpers.h"

#include <cmath>

// Call this while the animation is still on the layer: the value comes from the layer's
// presentation value, which no longer includes an animation once it is removed.
void AnimationHelpers::applyPresentationValues(const LayerAnimation *animation, AnimationLayer &layer)
{
    if (!animation)
        return;
    switch (animation->kind) {
    case LayerAnimation::Kind::Basic:
    case LayerAnimation::Kind::Keyframe:
        // An animation that names no property has nothing to keep.
        if (!animation->keyPath.isEmpty())
            layer.setValue(animation->keyPath, layer.presentationValue(animation->keyPath));
        break;
    case LayerAnimation::Kind::Group:
        // Members may be groups themselves; the recursion reaches every key path at any depth.
        for (const LayerAnimation &member : animation->animations)
            applyPresentationValues(&member, layer);
        break;
    }
}

LayerAnimation AnimationHelpers::groupAnimations(const std::vector<LayerAnimation> &animations,
                                         const std::optional<QString> &fillMode, bool forEffectLayer,
                                         std::int64_t sublayerCount)
{
    LayerAnimation group = LayerAnimation::group(animations);
    if (fillMode) {
        // Only the group's own copies of the members change; the caller's list keeps its fill
        // modes.
        for (LayerAnimation &member : group.animations)
            member.fillMode = *fillMode;
        group.fillMode = *fillMode;
        group.removedOnCompletion = false;
    }
    group.duration = forEffectLayer ? effectLayerDuration(group, sublayerCount)
                                    : longestAnimationDuration(animations);
    return group;
}

double AnimationHelpers::longestAnimationDuration(const std::vector<LayerAnimation> &animations)
{
    double longest = 0.0;
    for (const LayerAnimation &a : animations) {
        // A repeat count of 0 means one run. With begin 0.5, duration 1, repeat 2 and autoreverse,
        // the end is (0.5 + 1) * 2 * 2 = 6 s.
        const double repeat = a.repeatCount == 0.0f ? 1.0 : double(a.repeatCount);
        double end = (a.beginTime + a.duration) * repeat;
        if (a.autoreverses)
            end *= 2.0;
        if (end > longest)
            longest = end;
    }
    // The largest signed 64-bit count of seconds, as the platform rounds it.
    return std::isinf(longest) ? 9223372036854775808.0 : longest;
}

double AnimationHelpers::effectLayerDuration(const LayerAnimation &animation, std::int64_t sublayerCount)
{
    if (animation.kind != LayerAnimation::Kind::Group)
        return 0.0;
    double longest = 0.0;
    for (const LayerAnimation &member : animation.animations) {
        // A member without a delay number counts as undelayed.
        const float instanceDelay = member.extras.value(QStringLiteral("instanceDelay")).toFloat();
        // The first copy starts undelayed, so 5 copies at 0.25 s put the last one 4 * 0.25 = 1 s
        // late.
        const double delay = instanceDelay != 0.0f ? double(instanceDelay) * double(sublayerCount - 1) : 0.0;
        const double repeatPart = member.repeatCount > 1.0f ? member.duration * (double(member.repeatCount) - 1.0) : 0.0;
        const double reversePart = member.autoreverses ? member.duration : 0.0;
        // For begin 0.5, duration 1, repeat 3, no autoreverse and that 1 s delay, the total is 0.5
        // + 0 + 1 + 1 + 2 = 4.5 s.
        const double total = member.beginTime + reversePart + delay + member.duration + repeatPart;
        if (total > longest)
            longest = total;
    }
    // An endlessly repeating member would make the group's duration infinite, so a finite 1000 s
    // stands in.
    return std::isinf(longest) ? 1000.0 : longest;
}
