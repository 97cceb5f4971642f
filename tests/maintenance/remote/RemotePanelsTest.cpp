/*
 * Checks the pure rules behind the remote window: which of five panels a mask shows, how tall the
 * window becomes, and which mask or code argument follows from a reply.
 */
#include "maintenance/remote/RemotePanels.h"

#include <gtest/gtest.h>

using namespace remote;

TEST(RemotePanels, MasksAndHeights) {
    // Any character but 0 shows its panel, missing ones hide it and a sixth is ignored. Thus
    // "00101" gives 30 + 136 + 213 = 379, and 36 more with the second argument true.
    const struct {
        const char *mask;
        std::array<bool, 5> shown;
        int height;
    } cases[] = {
        {"100000", {true, false, false, false, false}, 30 + 129},
        {"011000", {false, true, true, false, false}, 30 + 96 + 136},
        {"001100", {false, false, true, true, false}, 30 + 136 + 128},
        {"00101", {false, false, true, false, true}, 30 + 136 + 213},
        {"1", {true, false, false, false, false}, 30 + 129},
        {"x0x0x9", {true, false, true, false, true}, 30 + 129 + 136 + 213},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PanelsOfMask(QString::fromLatin1(c.mask)), c.shown) << c.mask;
        EXPECT_EQ(WindowHeight(c.shown, false), c.height) << c.mask;
        EXPECT_EQ(WindowHeight(c.shown, true), c.height + 36) << c.mask;
    }
}

TEST(RemotePanels, LogInAndCodeOutcomes) {
    Reply confirmed;
    confirmed.codeConfirmed = true;
    Reply unconfirmed;
    unconfirmed.codeConfirmed = false;
    Reply silent;
    Reply refused;
    refused.passRefused = true;

    // A reply that states the code's status overrides the first argument; a silent one leaves true
    // standing.
    EXPECT_FALSE(CodeCheckShown(true, confirmed));
    EXPECT_TRUE(CodeCheckShown(false, unconfirmed));
    EXPECT_TRUE(CodeCheckShown(true, silent));
    EXPECT_EQ(MaskAfterLogin(confirmed, CodeCheckShown(true, confirmed)), "001100");
    EXPECT_EQ(MaskAfterLogin(unconfirmed, CodeCheckShown(true, unconfirmed)), "011000");
    // An empty mask means that no new panels are chosen.
    EXPECT_TRUE(MaskAfterLogin(refused, false).isEmpty());

    EXPECT_EQ(CheckCodeArgument("42"), "000042");
    EXPECT_EQ(CheckCodeArgument("123456"), "123456");
    EXPECT_FALSE(CheckCodeArgument("1234567"));
}
