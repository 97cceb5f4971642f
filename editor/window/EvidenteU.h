#pragma once

// TEvidente: the register editor window "Evidenta gospodarii".

#include "editor/household/HouseholdTables.h"
#include "editor/logic/HouseholdList.h"
#include "editor/logic/ListModels.h"
#include "editor/logic/PageHost.h"
#include "editor/logic/RecordPage.h"
#include "editor/logic/RegisterEditor.h"
#include "editor/window/EditorCalls.h"
#include "platform/sql/Dataset.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;
class QToolButton;
class TChapterGrids;
class TChapterSave;
class TModiROL;
class TVolAdd;
class TErrorStrip;
class TIdentificationPage;
class TMembersPage;
class TNiceGrid;
class TOpisOrd;
class TSaveTrigger;
struct ChapterEdit;
namespace household {
struct CurrentHousehold;
}

namespace positions {
struct ListHooks;
struct ListPage;
struct RegisterStore;
}

// The register editor: the positions of one volume with their three filter lists, and for the
// current position one page at a time, chosen by the 28 chapter buttons. One instance lives for
// the program's life; ShowRegisterEditor runs it modally. It hosts the record pages that later
// folders make.
class TEvidente : public QDialog, public TRegisterEditor, public TPageHost {
    Q_OBJECT

public:
    explicit TEvidente(QWidget *parent = nullptr);
    ~TEvidente() override;

    // Its calls into later folders, set where the program makes its windows.
    TEditorCalls Calls;
    // Today's date; tests put a fixed day in its place.
    std::function<QDate()> Clock = [] { return QDate::currentDate(); };
    // The window's size where the screen's free area holds it; a smaller screen gets a smaller
    // window, and the size stays while the window is open.
    static constexpr QSize PreferredSize{1180, 820};

    // ---- What the other subsystems read (TRegisterEditor) ----
    void ShowRegisterEditor(const QString &locality, const QString &registerType, const QString &volume,
                            const QString &position) override;
    QVariant HouseholdValue(const QString &field) const override;
    QString HeaderText(int n) const override;
    QString RegisterTypeText() const override;
    QString YearText() const override;
    QStringList MemberLines() const override;
    std::optional<GridRows> ChapterGridRows(const QString &name) const override;
    sql::Query &Sx() override;
    sql::Dataset &Tx() override;

    // ---- What the record pages read and ask (TPageHost) ----
    const reg::RegisterContext &Context() const override; // the start-up window's
    household::CurrentHousehold Household() const override; // idid 0 for none
    int Year() const override { return year_; }
    // The busy panel: the window takes no input between BeginBusy and the first EndBusy.
    void BeginBusy(int max) override;
    void StepBusy() override;
    void EndBusy() override;
    bool IsBusy() const override { return busy_; }
    quint64 PageSerial() const override { return pageSerial_; }
    bool ReadOnlyUser() const override;
    // True when the user may not change data: the handler that would write says so and stops.
    bool RefuseReadOnly(const QString &title) override;
    QDate Today() const override { return Clock(); }
    bool ReloadPage() override;

    // ---- The editor's own operations ----
    void ReopenHouseholdList();
    void SelectVolumeFilter(const QString &locality, const QString &registerType, const QString &volume);
    void ApplyReadOnlyMode();
    // Deletes the Volume row; refused to a read-only user (false).
    bool DeleteVolumeRow(const QString &idVol);
    void CloseChapterPage();
    void LoadChapterPage(int pageNumber);
    // The row of the list that is current; -1 on an empty or closed list.
    int CurrentRow() const { return currentRow_; }
    // Moves the list to a row, as the navigator and the grid do.
    void MoveToRow(int row);

    int CurrentPage = 0; // the page loaded, 1 to 28; 0 none
    int ListRefreshCount = 0;
    int ScrollCount = 0;
    int PageClickCount = 0;
    int EditedColumn = 0;
    int EditedRow = 0;

    // Header.
    QFrame *Panel2 = nullptr;
    std::array<QLabel *, 7> DBText{}; // 1 name, 2 locality, 3 type, 4 volume, 5 position, 6 volume's positions
    QLabel *PozAfis = nullptr;
    QLabel *Anul = nullptr;
    QToolButton *NavFirst = nullptr; // DBNavigator1
    QToolButton *NavPrior = nullptr;
    QToolButton *NavNext = nullptr;
    QToolButton *NavLast = nullptr;
    QPlainTextEdit *ListaMembriM = nullptr;
    QPushButton *CloseBut = nullptr;

    // Chapter list and busy panel.
    QLabel *Label1 = nullptr;
    std::array<QToolButton *, 29> But{}; // But[1] .. But[28]
    QButtonGroup *ChapterGroup = nullptr;
    QFrame *Panel9 = nullptr;
    QProgressBar *Bar = nullptr;

    // Pages and the error strip.
    QStackedWidget *PageControl1 = nullptr;
    std::array<QWidget *, 29> P{}; // P[1] .. P[28]
    QLabel *PageNotice[29] = {};   // on pages whose content is not in this build
    TErrorStrip *EroPanel = nullptr;
    QLabel *EroText = nullptr; // on EroPanel

    // P1: the household list.
    QTableView *SMDBGrid3 = nullptr;
    QComboBox *LocalitC = nullptr;
    QComboBox *TipRAC = nullptr;
    QComboBox *VolumC = nullptr;
    QPushButton *AddVolB = nullptr, *ModiVolB = nullptr, *DelVolB = nullptr, *AddPozB = nullptr, *ModiPozB = nullptr,
                *DelPozB = nullptr, *RenumB = nullptr, *SearchB = nullptr, *AdevBut = nullptr, *ExportB = nullptr,
                *Button4 = nullptr;
    // The volume and position dialogs of its buttons.
    TVolAdd *VolAdd = nullptr;
    TModiROL *ModiRol = nullptr;

    // P2, P3: identification, members.
    QLabel *NrData = nullptr;
    TIdentificationPage *IdentificationPage = nullptr;
    TMembersPage *MembersPage = nullptr;
    QWidget *Panel5 = nullptr, *Panel6 = nullptr; // the two pages' buttons
    QPushButton *ModiDeclB = nullptr;
    QPushButton *Button1 = nullptr;   // the members page's "Tipareste"
    QPushButton *ListCap3 = nullptr;  // the chapter 3 page's "Tipareste"
    QPushButton *ListCap4a = nullptr; // the chapter 4a page's "Tipareste"
    QTableView *SMDBGrid1 = nullptr;
    // The record pages by page number, made through Calls.recordPage when the editor first
    // opens; null where the editor shows the page itself or the page is not in this build.
    std::array<TRecordPage *, 29> RecordPages{};


    // The fixed chapter grids, by chapter, with their input handlers.
    QList<TNiceGrid *> ChapterGrids;
    TChapterGrids *Grids = nullptr;

    // The immediate save: SaveTime runs SalvareGrila for the last cell finished.
    TSaveTrigger *SaveTrigger = nullptr;
    QTimer *SaveTime = nullptr; // SaveTrigger's timer
    QTimer *StopErori = nullptr;

public Q_SLOTS:
    void FiltruCombo(QComboBox *source);
    void OxAfterOpen();
    void OxAfterScroll();
    void But1Click();
    void AdevP();
    void Button4Click();
    void SearchBClick();
    void StopEroriTimer();
    // Shows Text in the error strip, with three beeps; the strip hides 5 s after it showed.
    void ShowEditorError(const QString &Text);
    // Saves the chapter edit for the household, year and cell it was typed into.
    void SalvareGrila(const ChapterEdit &edit);
    // A save still due is made now: before the page, the household or the list changes, and at close.
    void FlushPendingSave();
    // Chapter 3's sums recomputed in the table for the year: one household's row (idid 0 or
    // more) or every household's (negative). A failing statement reaches the caller.
    void RecalcCap3Sums(qint64 idid);
    // The declarations, the chapter exports and the volume index (EvidenteExports.cpp).
    void ModiDeclBClick();
    void Button1Click();
    void ListCap3Click();
    void ListCap4aClick();
    void ExportP();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildChapterList();
    void buildPages();
    void buildListPage();
    // The chapter grids' finished cells to SaveTime, and the save's access to this window.
    void wireChapterSave();
    QTableView *makeRecordGrid(const QString &name, QWidget *page);
    void updateHeader();
    // Fills the filters for the volume and moves the list to the position, when listed.
    void showPosition(const QString &locality, const QString &registerType, const QString &volume, const QString &position);
    // Reopens the list and moves back to the household, when still listed.
    void reopenOn(qint64 idid);
    household::Register householdRegister() const;
    int yearInWork() const;
    void buildExportButtons();
    void exportChapter(const QString &gridName, const QString &templateType, const QString &prefix);

    // Page loading; false when the household changed or the page was closed meanwhile.
    bool loadPage(int page, qint64 idid);
    bool stillLoading(quint64 serial) const { return serial == pageSerial_; }
    bool loadFixedChapter(int page, qint64 idid, quint64 serial);
    void makeRecordPages();
    // The notice on a page whose content is not in this build.
    void showPageNotice(int page);
    // The volume and position buttons: what the list shows, and one action run with the
    // program's store and this window's busy panel, refused to a read-only user.
    positions::ListPage listPage() const;
    void runListAction(const QString &title,
                       const std::function<void(const positions::RegisterStore &, const positions::ListHooks &)> &action);
    void wireListActions();
    // The localities refilled and the list reopened, after a volume went.
    void afterVolumeDeleted();

    editor::HouseholdListQuery listQuery_;
    editor::HouseholdListModel *list_ = nullptr;
    int currentRow_ = -1;
    int year_ = 0;
    bool busy_ = false;
    QPointer<QWidget> focusBeforeBusy_; // given the focus back when the busy state ends
    quint64 pageSerial_ = 0; // moves on with every household change and page close
    int loadingPage_ = 0;    // the page being loaded, 0 none

    // The page datasets, each with the model its grid shows.
    struct PageData {
        sql::Dataset rows;
        editor::DatasetTableModel *model = nullptr;
    };
    PageData declX_;
    std::unique_ptr<sql::Query> sx_;
    std::unique_ptr<TChapterSave> chapterSave_;
    sql::Dataset tx_;
    TOpisOrd *opisOrd_ = nullptr; // kept, so that its choice stays for the run
};

// The one editor of the run (set by its constructor, cleared by its destructor).
extern TEvidente *Evidente;
