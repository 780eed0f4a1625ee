/*
 * Script commands that judge what the window really shows: one saves a picture, the others check
 * how a target was laid out. Each expect command runs through ExpectDrawn, which gets the drawn
 * screen, finds the target's element in its layout and hands both to one check function. Without a
 * drawn screen a command leaves a note and stops, so it neither passes nor fails. An element is an
 * index into LayoutFacts::elements, and a negative one means there is none.
 */
#include "platform/engine/ui/DrawnScreen.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/text/Expected.h"

namespace furrow {

namespace {

// Headless nothing is drawn: the line is a note, so one script serves both front ends.
DrawnScreen* Drawn(ScenarioSession& session, const std::string& line) {
    DrawnScreen* screen = session.drawnScreen();
    if (!screen) session.Note("nothing is drawn headless: " + line + " skipped");
    return screen;
}

void Screenshot(ScenarioSession& session, const CommandArgs& args) {
    DrawnScreen* screen = Drawn(session, "screenshot " + args[0]);
    if (!screen) return;
    if (const Expected<> saved = screen->SavePicture(args[0]); !saved)
        session.Error("could not save the screenshot " + args[0] + ": " + saved.error());
}

// The target as the last frame drew it; -1 (and a failure) when it was not drawn.
int DrawnElement(ScenarioSession& session, const LayoutFacts& facts, const std::string& word, const std::string& what) {
    Target target;
    if (!ReadTarget(session, word, target)) return -1;
    // The search is by object alone, so a component named in the target makes no difference.
    const int element = facts.Find(target.object);
    // This fails every expect command, "not-covered" included: a target that was not drawn does
    // not count as uncovered.
    if (element < 0) session.Fail(word + " " + what, "it is not drawn");
    return element;
}

using Check = void (*)(ScenarioSession&, const LayoutFacts&, int element, const std::string& word);

// The check is a template argument, so each table entry below can be a lambda without captures
// that adds only the word for the messages. A check runs only with an element of 0 or more and can
// index with it directly.
template <Check check>
void ExpectDrawn(ScenarioSession& session, const CommandArgs& args, const char* what) {
    DrawnScreen* screen = Drawn(session, std::string("expect ") + what + " " + args[0]);
    if (!screen) return;
    const LayoutFacts& facts = screen->layout();
    if (const int element = DrawnElement(session, facts, args[0], what); element >= 0)
        check(session, facts, element, args[0]);
}

// The element is already in the layout here; what can still fail is its place or its size.
void CheckDrawn(ScenarioSession& session, const LayoutFacts& facts, int element, const std::string& word) {
    session.Check(facts.Drawn(element), word + " drawn on the window", "it lies off the window or has no size");
}

void CheckClickable(ScenarioSession& session, const LayoutFacts& facts, int element, const std::string& word) {
    const int reached = facts.elements[std::size_t(element)].clickAtCentre;
    // Two things must hold: the element takes clicks, and the click at its centre lands on it and
    // not on another. The reason is built even when the check passes, so reached < 0 has to be
    // tested before it is used as an index. If the click does reach the element, a failure can
    // only come from takesClicks.
    session.Check(facts.elements[std::size_t(element)].takesClicks && reached == element,
                  "a click at the centre of " + word + " to reach it",
                  reached < 0          ? std::string("it reaches no button")
                  : reached == element ? std::string("its button is not interactable")
                                       : "it reaches " + facts.elements[std::size_t(reached)].path);
}

void CheckFits(ScenarioSession& session, const LayoutFacts& facts, int element, const std::string& word) {
    const LayoutElement& e = facts.elements[std::size_t(element)];
    // Fits alone decides. The sizes in the message are cut to whole pixels, so a width of 120.9 is
    // shown as 120.
    session.Check(facts.Fits(element),
                  "the text of " + word + " to fit its " + std::to_string(int(e.rect.width)) + " x " +
                      std::to_string(int(e.rect.height)) + " px",
                  "it needs " + std::to_string(int(e.textRect.width)) + " x " + std::to_string(int(e.textRect.height)));
}

void CheckNotCovered(ScenarioSession& session, const LayoutFacts& facts, int element, const std::string& word) {
    const int cover = facts.CoveredBy(element);
    // The test of cover is repeated for the reason because that argument is built on success too,
    // when cover is negative and no valid index.
    session.Check(cover < 0, word + " not covered",
                  cover < 0 ? std::string() : "it lies under " + facts.elements[std::size_t(cover)].path);
}

void AddWindowCommands(CommandTable& table) {
    // The handlers read args[0] without looking at the count, so each entry has to demand at least
    // one argument.
    table.Add({"screenshot", "screenshot FILE", 1, 1, Screenshot});
    // The last word repeats the command's own name for the notes and failures, so the two should
    // change together.
    table.Add({"expect drawn", "expect drawn TARGET", 1, 1,
               [](ScenarioSession& s, const CommandArgs& a) { ExpectDrawn<CheckDrawn>(s, a, "drawn"); }});
    table.Add({"expect clickable", "expect clickable TARGET", 1, 1,
               [](ScenarioSession& s, const CommandArgs& a) { ExpectDrawn<CheckClickable>(s, a, "clickable"); }});
    table.Add({"expect fits", "expect fits TARGET", 1, 1,
               [](ScenarioSession& s, const CommandArgs& a) { ExpectDrawn<CheckFits>(s, a, "fits"); }});
    table.Add({"expect not-covered", "expect not-covered TARGET", 1, 1,
               [](ScenarioSession& s, const CommandArgs& a) { ExpectDrawn<CheckNotCovered>(s, a, "not-covered"); }});
}

const CommandFamily kWindowCommands(AddWindowCommands);

}  // namespace

}  // namespace furrow
