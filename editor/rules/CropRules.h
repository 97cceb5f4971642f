#pragma once

#include "editor/rules/RuleContext.h"

// Chapters 4a to 4c: crops on arable land, successive crops, greenhouses and tunnels, family
// gardens.
namespace rules {

inline const char *const GardenLimitMessage = "Totalul gradinii familiale poate fi maxim 1500 mp!";
// Followed by chapter 2a's garden in square metres and " mp!".
inline const char *const GardenDiffersMessage = "Suprafata totala difera de cea de la Cap.2a), cod 9 = ";

// Chapter 4a: the group totals, the seed crops, the arable total and uncultivated land.
void Cap4aRules(const RuleContext &context);
// Chapter 4a1: successive, intercalated and genetically modified crops.
void Cap4a1Rules(const RuleContext &context);
// Chapters 4b1 and 4b2: greenhouses and tunnels; gherkins are part of cucumbers.
void Cap4bRules(const RuleContext &context);
// Chapter 4c: vegetables and potatoes of the family garden stay within 1500 square metres (the
// edited cell is lowered) and are compared with the garden of chapter 2a.
void Cap4cRules(const RuleContext &context);

} // namespace rules
