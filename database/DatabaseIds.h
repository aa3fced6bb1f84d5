/*
 * Gives names to the integers that tell apart the database window's controls and commands. Three
 * ranges keep the groups from colliding: controls have 1 and 1009 to 1208, the window's menu has
 * 32771 to 32890, and the context menu's added items have 101 to 112. A number must agree with the
 * dialog or menu that carries it, so changing it here alone breaks the match. The constants have
 * internal linkage, so several source files can include them without duplicate definitions.
 */
#pragma once

// The ids of the database window: its controls (dialog 219), the commands of its menu (156)
// and the items it adds to the list's context menu.
namespace DatabaseIds {

// ---- controls
constexpr int kExitButton = 1;
constexpr int kShowAllButton = 1020;
constexpr int kSearchButton = 1058;
constexpr int kCommandBox = 1172;
constexpr int kRunButton = 1173;
constexpr int kGrid = 1039;
constexpr int kScrollBar = 1170;
// The paging buttons are not one run of numbers: 1009 to 1023 also takes in kClock (1013) and
// kStickButton (1016), so a range test would catch other controls.
constexpr int kFirstPageButton = 1009;
constexpr int kBack100Button = 1021;
constexpr int kBack10Button = 1010;
constexpr int kPreviousPageButton = 1011;
constexpr int kNextPageButton = 1012;
constexpr int kForward10Button = 1017;
constexpr int kForward100Button = 1023;
constexpr int kLastPageButton = 1018;
constexpr int kInsertButton = 1061;
constexpr int kAppendButton = 1060;
constexpr int kDeleteButton = 1078;
constexpr int kUpButton = 1080;
constexpr int kDownButton = 1081;
constexpr int kAddKindBox = 1083;
constexpr int kDoubleClickBox = 1079;
constexpr int kQuickViewCheck = 1082;
constexpr int kEditButton = 1041;
constexpr int kReplayButton = 1042;
constexpr int kRecordGameButton = 1043;
constexpr int kDataInfoButton = 1014;
constexpr int kGameInfoButton = 1022;
constexpr int kStickButton = 1016;
constexpr int kNoteListButton = 1015;
constexpr int kDeleteNoteButton = 1024;
constexpr int kEndNoteListButton = 1025;
constexpr int kClock = 1013;
constexpr int kDoubleClickLabel = 1059;
constexpr int kAddKindLabel = 1062;
constexpr int kGeneralGameButton = 1044;
constexpr int kOpenButton = 1191;
constexpr int kGuiPicture = 1208;

// ---- menu 156: files
constexpr int kNewCollection = 32784;
// Menu ids lie above 32767, so a signed 16-bit variable cannot hold them: 32774 would turn into
// -32762.
constexpr int kOpen = 32774;
constexpr int kSave = 32794;
constexpr int kSaveAs = 32807;
constexpr int kSaveEnciphered = 32861;
constexpr int kSavePlain = 32821;
constexpr int kAddSgf = 32827;
constexpr int kAddIgd = 32825;
constexpr int kAddKd6 = 32844;
constexpr int kExportSgf = 32828;
constexpr int kExportIgd = 32826;
constexpr int kTextOutput = 32809;
constexpr int kMoveToCollection = 32837;
constexpr int kCopyToCollection = 32860;
constexpr int kExit = 32771;

// ---- menu 156: records
constexpr int kInsertEntry = 32848;
// These row commands count up from 32848 to 32852, but the matching buttons run 1061, 1060, 1078,
// 1080, 1081, so no fixed offset leads from one set to the other.
constexpr int kAppendEntry = 32849;
constexpr int kDeleteEntry = 32850;
constexpr int kMoveEntryUp = 32851;
constexpr int kMoveEntryDown = 32852;
constexpr int kCopy = 32812;
constexpr int kPaste = 32817;
constexpr int kCut = 32846;
constexpr int kInsertCut = 32847;
constexpr int kUndelete = 32855;
constexpr int kReassignACode = 32838;
constexpr int kAttachDisplaySettings = 32854;
constexpr int kCheckCandidates = 32871;
constexpr int kDeveloperSpecial = 32856;
constexpr int kDeleteDataInfo = 32863;
constexpr int kConvertOldClassicInfo = 32864;

// ---- menu 156: windows
constexpr int kEditDatabaseInfo = 32857;
constexpr int kEditDataInfo = 32836;
constexpr int kEditGameInfo = 32785;
constexpr int kEditLifeDeathClass = 32870;
constexpr int kBulkEdit = 32883;
constexpr int kListEdit = 32890;
constexpr int kEditEventTable = 32839;
constexpr int kEditPlayerTable = 32840;
constexpr int kStickNote = 32805;
constexpr int kDisplaySettings = 32808;
constexpr int kLifeDeathMenu = 32876;
constexpr int kPlayerResults = 32842;
constexpr int kOverallInfo = 32877;
constexpr int kAbout = 32806;
constexpr int kHelp = 32845;

// ---- the list's context menu
constexpr int kGridCopy = 101;
// Cutting has a second id in the main menu, kCut (32846); code that tests for one does not match
// the other.
constexpr int kGridCut = 102;
constexpr int kGridPaste = 111;
constexpr int kGridInsertCut = 112;

}  // namespace DatabaseIds
