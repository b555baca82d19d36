// The driver's commands for the first campaign's tutorial: what its panel shows and its buttons.
#include <string>

#include "app/sim/driver.h"
#include "app/sim/fields.h"

namespace sawdust::sim {

namespace {

using J = nlohmann::json;

// The keys depend on what shows, so a reader should test for a key before using it; only step and
// panel are always there.
J DisplayJson(const TutorialDisplay& d) {
    J panel = {{"step", d.step}, {"panel", d.panel}};
    // A negative panel means none is showing, and the texts are left out.
    if (d.panel < 0) return panel;
    panel.update({{"text", d.text}, {"button", d.button}, {"target", d.target}});
    // The key exists only while the button is covered, and it holds the countdown's text rather
    // than true.
    if (d.buttonCovered) panel["buttonCovered"] = d.timerText;
    if (!d.extraText.empty()) panel["extraText"] = d.extraText;
    if (!d.pageText.empty()) {
        // The names shift here: the display's pageText goes out as "page", and the key "pageText"
        // carries advancedText.
        panel.update({{"page", d.pageText},
                      {"pageText", d.advancedText},
                      {"nextArrow", d.nextArrow},
                      {"arrow", d.arrow},
                      {"cover", d.cover}});
    }
    return panel;
}

Tutorial& RequireTutorial(CampaignScene& scene) {
    if (!scene.tutorial.HasTutorial()) {
        throw Driver::CommandError{scene.SceneName() + " has no tutorial"};
    }
    return scene.tutorial;
}

// Returns a copy taken before the button acts, so callers can check it and still use its panel
// number afterwards.
TutorialDisplay RequirePanel(const Tutorial& tutorial) {
    const TutorialDisplay d = tutorial.Display();
    if (d.panel < 0) {
        throw Driver::CommandError{"no tutorial panel shows at step " + std::to_string(d.step)};
    }
    return d;
}

}  // namespace

const FieldTable<Tutorial>& TutorialFields() {
    // Uses the same DisplayJson as the commands, so the field and their replies have one shape.
    static const FieldTable<Tutorial> table = DescribedTable<Tutorial>({
        {"panel", [](Tutorial& t) { return DisplayJson(t.Display()); }},
    });
    return table;
}

std::vector<Command> Driver::TutorialCommands() {
    return {
        {"tutorial",
         {},
         "the tutorial's step and the panel that shows: its text, button and what it points at",
         [](Driver& d, const Call&, J& reply) {
             // RequirePanel is left out on purpose of the reply: with no panel showing, this still
             // answers with the step.
             reply["tutorial"] = DisplayJson(RequireTutorial(d.RequireScene()).Display());
         }},
        {"tutorial-button",
         {},
         "the button of the tutorial panel that shows (refused under step 11's countdown)",
         [](Driver& d, const Call&, J& reply) {
             Tutorial& tutorial = RequireTutorial(d.RequireScene());
             const TutorialDisplay shown = RequirePanel(tutorial);
             if (shown.buttonCovered) {
                 throw CommandError{"the button is covered for " + shown.timerText};
             }
             // The snapshot's panel number says which panel's button was pressed. The reply then
             // calls Display again, because the snapshot describes the tutorial before the step.
             tutorial.AdvanceTutorial(shown.panel);
             reply["tutorial"] = DisplayJson(tutorial.Display());
         }},
        {"tutorial-next",
         {},
         "the next-page arrow of the talents text on the tutorial's talents panel",
         [](Driver& d, const Call&, J& reply) {
             Tutorial& tutorial = RequireTutorial(d.RequireScene());
             const TutorialDisplay shown = RequirePanel(tutorial);
             // Refused before AdvanceText runs, so the page does not move when there is no arrow.
             if (!shown.nextArrow) throw CommandError{"the panel shows no next-page arrow"};
             tutorial.AdvanceText();
             reply["tutorial"] = DisplayJson(tutorial.Display());
         }},
    };
}

}  // namespace sawdust::sim
