/*
 * Holds a fixed list of exercises and hands out one of its rows at random. The list is built on
 * the first call and shared by every later one, and the random pick goes through the same
 * accessor, so both functions refer to the same rows. Callers get references into that list, not
 * copies. Nothing remembers earlier picks, so the same exercise can come up twice in a row.
 */
#include "breaktime/HealthAdvice.h"

#include <QRandomGenerator>

// The function-local static is initialised once, even if several threads make the first call
// together, and lives until the program exits, so a reference taken from it can be kept. Rows are
// told apart by position: "Shoulder Roll" and "Shoulder Roll " are two exercises whose titles
// differ only in the trailing blank, so trimming the titles would make them equal. Each row gives
// title, instructions and picture in the order of the struct's fields.
const QList<HealthAdvice> &healthAdviceTable()
{
    // Texts as shown, trailing blanks included.
    static const QList<HealthAdvice> table{
        {QStringLiteral("Deep Breathing"),
         QStringLiteral("Breathe in slowly through your nose. Hold for 2 seconds, then exhale through your mouth. "
                        "Repeat several times."),
         std::nullopt},
        {QStringLiteral("Head & Neck Relief"),
         QStringLiteral("Turn your head slowly from one side to the other, and look over each shoulder. Hold each "
                        "turn for the count of three. Repeat 5 to 10 times."),
         std::nullopt},
        {QStringLiteral("Shoulder Roll"),
         QStringLiteral("Roll your shoulders forward 5 times using a wide circular motion. Then roll your shoulders "
                        "backward. Repeat 5 to 10 times."),
         std::nullopt},
        {QStringLiteral("Upper Back Stretch"),
         QStringLiteral("Fold arms in front of you. Raise to shoulder height, then push your elbows straight back. "
                        "Hold a few seconds. You should feel a nice stretch in your shoulder blades. Repeat 5 to 10 "
                        "times."),
         std::nullopt},
        {QStringLiteral("Lower Back Heaven"),
         QStringLiteral("While sitting, slowly bend your upper body between your knees. Hold for a few seconds, then "
                        "sit up and relax."),
         std::nullopt},
        {QStringLiteral("Wrist Relief"),
         QStringLiteral("Hold your arms straight out in front of your body. Raise and lower your hands- bending at "
                        "the wrist, to stretch the muscles in your forearm. Repeat several times."),
         std::nullopt},
        {QStringLiteral("Hand and Finger"),
         QStringLiteral("Make a tight fist with your hands. Hold for a second. Then spread your fingers as far apart "
                        "as you can. Hold for five seconds. Repeat."),
         std::nullopt},
        {QStringLiteral("Leg Lifts"),
         QStringLiteral("While sitting in a chair, grasp the shin of one leg and pull slowly toward your chest. Hold "
                        "for five seconds. Then do the other leg. Repeat several times."),
         std::nullopt},
        {QStringLiteral("Back Strech"),
         QStringLiteral("Stand up (or sit) with good posture. Place your hands on your lower back. Push your hips "
                        "forward and shoulders backwards to arch your body. Gently come back to the upright position "
                        "and relax. Repeat 2 or 3 times."),
         std::nullopt},
        {QStringLiteral("Arm and Shoulder Strech"),
         QStringLiteral("Put your arms in front of your chest and link your fingers together. Lift your hands and "
                        "arms above your head with your palms facing upward and stretch toward the ceiling. Hold for "
                        "a few seconds. Gently relax. "),
         std::nullopt},
        {QStringLiteral("Wrists, hands and fingers"),
         QStringLiteral("With arms extended in front of you, raise and lower your hands several times. Rotate your "
                        "hands 10 times then make a fist and hold for 1 second. With palm down, spread your fingers "
                        "as wide apart as possible. Hold for a few seconds then relax your fingers."),
         std::nullopt},
        {QStringLiteral("Posture Stretch "),
         QStringLiteral("Sit upright, ensure you have a curve in your lower back, and breathe in. Bring both arms up "
                        "above your head while breathing out and reach as high as you can. Keep your head straight. "
                        "Hold this position for about three seconds. Gently relax your arms, breathe in and relax "
                        "your neck. Repeat two or three times."),
         std::nullopt},
        {QStringLiteral("Shoulder Roll "),
         QStringLiteral("Sit or stand with your arms hanging loosely at your sides. Raise your shoulders and rotate 2 "
                        "or 3 times in a forward circular motion and repeat in a backwards direction. "),
         std::nullopt},
        {QStringLiteral("Head and Neck "),
         QStringLiteral("Slowly turn your head left, hold for 3 seconds. Turn right, hold for 3 seconds. Drop your "
                        "chin gently to your chest then tilt your head back as far as you can. Repeat this sequence "
                        "2 or 3 times. "),
         std::nullopt},
        {QStringLiteral("The 20-20-20 Rule"),
         QStringLiteral("Every 20 minutes look for 20 seconds at an object 20 feet away from you."), std::nullopt},
    };
    // Returned as const, so callers can't add, drop or reorder rows under a reference that someone
    // else holds.
    return table;
}

// The result refers to a row of the shared table and stays valid after the call. The global
// generator seeds itself, so no set-up has to come first.
const HealthAdvice &randomHealthAdvice()
{
    const QList<HealthAdvice> &table = healthAdviceTable();
    // The upper bound is exclusive: with fifteen rows the index runs from 0 to 14, and a row added
    // to the table joins the draw without a change here. The table must keep at least one row, as
    // at() needs a valid index. The cast selects the int overload of bounded().
    return table.at(QRandomGenerator::global()->bounded(int(table.size())));
}
