#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

// The "&Memoreaza" and "&Renunt" row that closes the building dialogs; "&Renunt" rejects.
namespace records {

void AddMemoAndClose(QDialog &dialog, QBoxLayout *layout, QPushButton *&memo, QPushButton *&close);

} // namespace records
