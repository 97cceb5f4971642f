#pragma once

// TEvidente: the register editor window "Evidenta gospodarii".

#include "editor/household/HouseholdTables.h"
#include "editor/logic/HouseholdList.h"
#include "editor/logic/ListModels.h"
#include "editor/logic/RegisterEditor.h"
#include "editor/window/EditorCalls.h"
#include "editor/window/RecordPage.h"
#include "platform/sql/Dataset.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QTimer;
class QToolButton;
class TChapterGrids;
class TChapterSave;
class TMentiuniFrame;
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
namespace editor {
class ContractListModel;
class RecordListModel;
}

namespace positions {
struct ListHooks;
struct ListPage;
struct RegisterStore;
}

// The register editor: the positions of one volume with their three filter lists, and for the
// current position one page at a time, chosen by the 28 chapter buttons. One instance lives for
// the program's life; ShowRegisterEditor runs it modally.
class TEvidente : public QDialog, public TRegisterEditor {
    Q_OBJECT

public:
    explicit TEvidente(QWidget *parent = nullptr);
    ~TEvidente() override;

    // Its calls into later folders, set where the program makes its windows.
    TEditorCalls Calls;
    // Today's date; tests put a fixed day in its place.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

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

    // ---- The editor's own operations ----
    // The busy panel: the window takes no input between BeginBusy and the first EndBusy.
    void BeginBusy(int max);
    void StepBusy();
    void EndBusy();
    bool IsBusy() const { return busy_; }
    void ReopenHouseholdList();
    void SelectVolumeFilter(const QString &locality, const QString &registerType, const QString &volume);
    void ApplyReadOnlyMode();
    // True when the user may not change data: the handler that would write says so and stops.
    bool RefuseReadOnly(const QString &title);
    // Deletes the Volume row; refused to a read-only user (false).
    bool DeleteVolumeRow(const QString &idVol);
    void CloseChapterPage();
    void LoadChapterPage(int pageNumber);
    // The row of the list that is current; -1 on an empty or closed list.
    int CurrentRow() const { return currentRow_; }
    // Moves the list to a row, as the navigator and the grid do.
    void MoveToRow(int row);
    // The current household as the household pages and dialogs read it (idid 0 for none).
    household::CurrentHousehold Household() const;

    int CurrentPage = 0; // the page loaded, 1 to 28; 0 none
    int ListRefreshCount = 0;
    int ScrollCount = 0;
    int PageClickCount = 0;
    QString BuildingTempTable;
    QString MentionFrameToDelete;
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
    // P5: the parcels, made through Calls.parcelsPage when the page first opens.
    TRecordPage *ParcelsPage = nullptr;

    // Record pages: P21 buildings, P6, P22, P26, P24, P25, P23 mentions.
    QTableView *Grid11 = nullptr, *SMDBGrid6 = nullptr, *SMDBGrid7 = nullptr, *SMDBGrid8 = nullptr, *SMDBGrid4 = nullptr,
               *SMDBGrid5 = nullptr;
    QFrame *Panel14 = nullptr, *Panel17 = nullptr, *Panel12 = nullptr, *Panel18 = nullptr, *Panel15 = nullptr,
           *Panel16 = nullptr;
    QCheckBox *Cap15ANeexpirate = nullptr, *Cap15BNeexpirate = nullptr;
    QRadioButton *Cap15ANeAzi = nullptr, *Cap15ANeAn = nullptr, *Cap15BNeAzi = nullptr, *Cap15BNeAn = nullptr;
    // P24 and P25: the contracts of the household (EvidenteContracts.cpp).
    QPushButton *AddPC15A = nullptr, *EditPC15A = nullptr, *DelPC15A = nullptr, *PrintC15A = nullptr,
                *CalcC15A = nullptr, *CopyPC15A = nullptr;
    QPushButton *AddPC15B = nullptr, *EditPC15B = nullptr, *DelPC15B = nullptr, *PrintC15B = nullptr,
                *CalcC15B = nullptr;
    QToolButton *Cap15aSearch = nullptr, *Cap15bSearch = nullptr;
    QLabel *C15ATLuat = nullptr, *C15ATDat = nullptr, *C15BTLuat = nullptr, *C15BTDat = nullptr;
    QLabel *MentiuniC15A = nullptr; // the remarks of the selected lease
    editor::ContractListModel *S15AList = nullptr, *S15BList = nullptr;
    // P6, P22 and P26: chapters 12 to 14 of the household (EvidenteRecords.cpp).
    QPushButton *AddAtestB = nullptr, *EditAtestB = nullptr, *DelAtestB = nullptr, *ListCap12 = nullptr;
    QPushButton *AddPC13 = nullptr, *EditPC13 = nullptr, *DelPC13 = nullptr;
    QPushButton *AddC14 = nullptr, *EditC14 = nullptr, *DelC14 = nullptr;
    editor::RecordListModel *S12List = nullptr, *S13List = nullptr, *S14List = nullptr;
    // The row selected on the page of chapter 12, 13 or 14; -1 for none.
    int SelectedRecordRow(int chapter) const;
    void AddRecordClick(int chapter);
    void EditRecordClick(int chapter);
    void DelRecordClick(int chapter);
    void ListCap12Click();
    // The dataset filter of the contracts active today (kind 1) or in the register year (2).
    QString ActiveContractsFilter(int kind) const;
    QString Cap15AActiveFilter() const;
    QString Cap15BActiveFilter() const;
    void SetSearchButton(QToolButton *button, bool off);
    bool IsSearchOff(const QToolButton *button) const;
    // The row selected on a contract page; -1 for none.
    int SelectedContractRow(bool lease) const;
    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *Cap16But = nullptr;
    QPushButton *ListCap16 = nullptr;
    QList<editor::Mention> LoadedMentions; // the mentions of P23 while it is loaded
    // P21's buttons, photo path and remarks of the current display row (EvidenteBuildings.cpp).
    QPushButton *AddConB = nullptr, *EditConB = nullptr, *DelConB = nullptr, *MutaConB = nullptr, *Button3 = nullptr,
                *AddPozaCap11 = nullptr, *DelPozaCap11 = nullptr, *ShowPozaCap11 = nullptr;
    QLabel *Cap11Fis = nullptr, *Cap11Det = nullptr;
    // The frames of P23, top first (EvidenteMentions.cpp).
    QList<TMentiuniFrame *> MentionFrames() const;
    // The file "Ataseaza" attaches; unset: the file-open dialog (tests answer in its place).
    std::function<QString()> ChooseAttachment;

    // The fixed chapter grids, by chapter, with their input handlers.
    QList<TNiceGrid *> ChapterGrids;
    TChapterGrids *Grids = nullptr;

    // The immediate save: SaveTime runs SalvareGrila for the last cell finished.
    TSaveTrigger *SaveTrigger = nullptr;
    QTimer *SaveTime = nullptr; // SaveTrigger's timer
    QTimer *StopErori = nullptr;
    QTimer *DelFrameTime = nullptr;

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
    // The save without a sender: on P23 it stores the mention TObsEdit holds; false when it
    // failed (the failure was shown) or there is nothing to store.
    bool SalvareGrila();
    // The chapter-16 page (EvidenteMentions.cpp).
    void Cap12ButClick();
    void DelFrameTimeTimer();
    void ListCap16Click();
    // A save still due is made now: before the page, the household or the list changes, and at close.
    void FlushPendingSave();
    // Chapter 3's sums recomputed in the table for the year: one household's row (idid 0 or
    // more) or every household's (negative). A failing statement reaches the caller.
    void RecalcCap3Sums(qint64 idid);
    void Cap15ANeexpirateClick();
    void Cap15BNeexpirateClick();
    // The contract pages' buttons (EvidenteContracts.cpp); lease true for P24.
    void AddContractClick(bool lease);
    void EditContractClick(bool lease);
    void DelContractClick(bool lease);
    void PrintC15AClick(bool lease);
    void CalcC15AClick(bool lease);
    void CopyPC15AClick();
    void ContractSearchClick(bool lease);
    // The declarations, the chapter exports and the volume index (EvidenteExports.cpp).
    void ModiDeclBClick();
    void Button1Click();
    void ListCap3Click();
    void ListCap4aClick();
    void ExportP();
    // The buildings page (EvidenteBuildings.cpp).
    void AddConBClick();
    void EditConBClick();
    void DelConBClick();
    void MutaConBClick();
    void Button3Click();
    void AddPozaCap11Click();
    void DelPozaCap11Click();
    void ShowPozaCap11Click();
    void Cap11FisClick();
    void Grid11DblClick();
    void S11AfterOpen();
    void S11AfterScroll();
    // The display row of P21 that is current (0 for none), and moving to a display row (the
    // last when there is none so far down).
    qint64 CurrentBuildingRow() const;
    void ShowBuildingRow(qint64 displayRow);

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
    void buildBuildingsPage();
    QString buildingValue(const QString &field) const;
    void runBuildingButton(editor::BuildingButton button, const QString &title, bool writes);

    // Page loading; false when the household changed or the page was closed meanwhile.
    bool loadPage(int page, qint64 idid);
    bool stillLoading(quint64 serial) const { return serial == pageSerial_; }
    bool loadFixedChapter(int page, qint64 idid, quint64 serial);
    bool loadRecordList(int page, qint64 idid, quint64 serial);
    bool loadBuildings(qint64 idid, quint64 serial);
    bool loadMentions(qint64 idid, quint64 serial);
    void wireMentionsPage();
    void buildRecordPages();
    // The list of a chapter's page shown again, its buttons enabled when it has rows.
    void recordsOpened(int page);
    void reopenRecords(int chapter, qint64 id, int fallbackRow);
    void showMentionFrames();
    void freeMentionFrames();
    TMentiuniFrame *addMentionFrame(qint64 number, const QDate &date);
    bool loadParcels();
    bool loadDataset(sql::Dataset &target, editor::DatasetTableModel &model, const editor::PageQuery &query,
                     quint64 serial);
    // The volume and position buttons: what the list shows, and one action run with the
    // program's store and this window's busy panel, refused to a read-only user.
    positions::ListPage listPage() const;
    void runListAction(const QString &title,
                       const std::function<void(const positions::RegisterStore &, const positions::ListHooks &)> &action);
    void wireListActions();
    // The localities refilled and the list reopened, after a volume went.
    void afterVolumeDeleted();
    void readContractFilters();
    void writeContractFilters();
    void buildContractPages();
    // After the list of a contract page opened or its filter changed: buttons, totals, first row.
    void contractsOpened(bool lease);
    void applyContractFilter(bool lease, const QString &filter);
    // The page loaded again with the row of id selected (the row at fallbackRow when it is gone).
    void reopenContracts(bool lease, qint64 id, int fallbackRow = 0);

    editor::HouseholdListQuery listQuery_;
    editor::HouseholdListModel *list_ = nullptr;
    int currentRow_ = -1;
    int year_ = 0;
    bool busy_ = false;
    quint64 pageSerial_ = 0; // moves on with every household change and page close
    int loadingPage_ = 0;    // the page being loaded, 0 none

    // The page datasets, each with the model its grid shows.
    struct PageData {
        sql::Dataset rows;
        editor::DatasetTableModel *model = nullptr;
    };
    PageData declX_, s11_, s12_, s13_, s14_, s15a_, s15b_;
    std::unique_ptr<sql::Query> sx_;
    std::unique_ptr<TChapterSave> chapterSave_;
    sql::Dataset tx_;
    TOpisOrd *opisOrd_ = nullptr; // kept, so that its choice stays for the run
};

// The one editor of the run (set by its constructor, cleared by its destructor).
extern TEvidente *Evidente;
