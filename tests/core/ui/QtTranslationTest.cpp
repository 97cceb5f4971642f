/*
 * Checks that Qt's own buttons, menus and file dialog speak Romanian while a ui::QtTranslation
 * object lives. The object works for the whole application, so it has to exist before the widgets
 * whose texts are read are created.
 */
#include "core/ui/QtTranslation.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0)); // without the shortcut
    return texts;
}

} // namespace

TEST(QtTranslation, QtsOwnTextsTheProgramShowsAreRomanian)
{
    const ui::QtTranslation romanian;
    // Stops here if nothing was installed, since every comparison below would then fail for that
    // one reason.
    ASSERT_TRUE(romanian.installed());

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Renunta");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text(), "&Da");
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text(), "&Nu");

    QLineEdit line;
    // The caller owns the menu Qt creates, hence the smart pointer.
    std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    // Only the first six entries are compared, so whatever follows them does not matter.
    EXPECT_EQ(actionTexts(lineMenu.get()).mid(0, 6),
              QStringList({"&Anuleaza", "&Refa", "&Taie", "&Copiaza", "&Lipeste", "Sterge"}));
    QPlainTextEdit text;
    std::unique_ptr<QMenu> textMenu(text.createStandardContextMenu());
    EXPECT_TRUE(actionTexts(textMenu.get()).contains("Selecteaza tot"));

    // Qt's own file dialog, where the desktop offers none of its own.
    QFileDialog dialog(nullptr, "Unde salvam datele ?");
    // A native dialog would have no child labels to search, so Qt's own must be forced before they
    // are collected.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains("Cauta in:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("&Nume fisier:"));
    EXPECT_TRUE(labels.contains("Fisiere de tipul:"));
}

TEST(QtTranslation, EndsWithItsScope)
{
    {
        const ui::QtTranslation romanian;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Renunta");
    }
    // The same lookup gives the source text again once the object is destroyed, so its destructor
    // must remove the translation.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}
