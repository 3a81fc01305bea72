/*
 * Tracks which parts of the set-up chain are shown and keeps the summary text. Each choose method
 * copies one table row into the shared State, reveals the next frame and rewrites the summary once
 * it is shown. The dinitrophenol choice reveals the start button and the summary. runStarted hides
 * the chain, and reset returns to the opening button.
 */
#include "incubation.h"

#include "format.h"
#include "parse.h"

namespace brennick::incubation {

namespace {
const char* const kBreak = "\r\n";
}

// Converts µmol to whole nanomoles: 0.75 gives 750.
std::string adpNmol(double ADP) { return ombrelle::plainNumber(ombrelle::intPart(1000 * ADP)); }

std::string summaryText(const State& state) {
  return "Incubation  with " + state.substratename + kBreak + "\n" +  //
         "   " + adpNmol(state.ADP) + " nmol ADP" + kBreak +           //
         "   + " + state.inhibitor + kBreak +                          //
         "   + " + state.dnp;
}

void SetupChain::load() { reset(); }

void SetupChain::open() {
  view_.frame1 = true;
  view_.command1 = false;
}

void SetupChain::refreshSummary(const State& state) {
  // Until the dinitrophenol choice turns the summary on, choices leave the text as it was.
  if (view_.summary) summary_ = summaryText(state);
}

void SetupChain::chooseSubstrate(int row, State& state) {
  // The row indexes the table unchecked.
  const SubstrateRow& r = kSubstrates[row];
  state.substratename = r.substratename;
  state.substratum = r.substratum;
  state.PO = r.PO;
  view_.frame3 = true;
  refreshSummary(state);
}

void SetupChain::chooseAdp(int row, State& state) {
  state.ADP = kAdpAmounts[row].ADP;
  view_.frame4 = true;
  refreshSummary(state);
}

void SetupChain::chooseInhibitor(int row, State& state) {
  state.inhibitor = kInhibitors[row].inhibitor;
  view_.frame5 = true;
  refreshSummary(state);
}

void SetupChain::chooseDnp(int row, State& state) {
  state.dnp = kDnpChoices[row].dnp;
  view_.start = true;
  view_.summary = true;
  refreshSummary(state);
}

void SetupChain::runStarted() {
  view_.command1 = view_.frame1 = view_.frame3 = view_.frame4 = view_.frame5 = view_.start = false;
}

void SetupChain::reset() {
  view_ = ChainView{};
  view_.command1 = true;
}

}  // namespace brennick::incubation
