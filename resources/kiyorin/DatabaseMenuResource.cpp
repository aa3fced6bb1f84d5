#include "resources/kiyorin/MenuMakers.h"

namespace {

using namespace menus;

// The database window's menu.
const MenuTable kDatabaseMenu(
    {
        .resourceId = 156,
        .items =
            {
                Popup("ファイル(&F)",
                      {
                          Command(32784, "新規作成(&N)"),
                          Command(32774, "開く(&O)"),
                          Command(32794, "上書き保存(&S)"),
                          Command(32807, "名前を付けて保存(&A)"),
                          Command(32861, "暗号化保存"),
                          Command(32821, "非暗号化保存"),
                          Separator(),
                          Popup("ファイルから追加",
                                {
                                    Command(32827, "SGF形式のファイル"),
                                    Command(32825, "IGD(囲碁カキト2)"),
                                    Command(32844, "kd6(定石ファイル)"),
                                }),
                          Popup("他形式ファイル作成",
                                {
                                    Command(32828, "SGF形式ファイル出力"),
                                    Command(32826, "IGD(囲碁カキト2)"),
                                    Command(32809, "テキスト出力(&T)"),
                                }),
                          Separator(),
                          Command(32837, "選択データを他の打碁集に移動"),
                          Command(32860, "選択データを他の打碁集に複写"),
                          Separator(),
                          Command(32771, "終　了(&X)"),
                      }),
                Popup("編集(&E)",
                      {
                          Command(32848, "選択位置に挿入(&I)"),
                          Command(32849, "最終に追加(&A)"),
                          Command(32850, "削除"),
                          Command(32851, "上に移動"),
                          Command(32852, "下に移動"),
                          Separator(),
                          Command(32812, "コピー(&C)"),
                          Command(32817, "貼付け(&V)"),
                          Command(32846, "切取り(&X)"),
                          Command(32847, "切取ったDataを挿入"),
                          Separator(),
                          Command(32855, "削除したデータを戻す"),
                          Separator(),
                          Command(32805, "付箋貼付"),
                      }),
                Popup("情報(&I)",
                      {
                          Command(32836, "データ情報を編集(&D)"),
                          Command(32785, "対局情報を編集(&T)"),
                          Command(32870, "死活分類を編集"),
                          Separator(),
                          Command(32883, "選択範囲一括修正"),
                          Command(32890, "選択範囲一覧編集"),
                          Separator(),
                          Command(32857, "DBase情報を編集"),
                          Command(32877, "総合情報編集"),
                          Command(32839, "棋戦テーブル編集"),
                          Command(32840, "棋士テーブル編集"),
                          Separator(),
                          Command(32842, "対局者の勝敗一覧"),
                          Command(32876, "死活Menuを表示"),
                      }),
                Popup("表示(&V)",
                      {
                          Command(32808, "表示設定(&O)"),
                          Command(32854, "表示設定をFileに添付"),
                      }),
                Popup("ツール(&T)",
                      {
                          Command(32871, "候補評価チェック"),
                          Command(32838, "ACode再割当て"),
                          Separator(),
                          Popup("開発用ツール",
                                {
                                    Command(32856, "開発用特別処理"),
                                    Command(32863, "データ情報を削除"),
                                    Command(32864, "旧古典情報変換"),
                                }),
                      }),
                Popup("ヘルプ(&H)",
                      {
                          Command(32845, "ヘルプ(&H)"),
                          Command(32806, "バージョン情報(&V)"),
                      }),
            },
    });

}  // namespace
