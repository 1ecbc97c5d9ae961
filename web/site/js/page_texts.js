// The page's own texts, which the window has no counterpart of: choosing and keeping a
// catalogue in the browser. [English, Traditional Chinese]; %1 and %2 are filled in.

export const pageTexts = {
  chooseCatalogue: ['Your own catalogue (Lubricator.db, Bearingspec.db or both):',
                    '自訂目錄（Lubricator.db、Bearingspec.db 或兩者）：'],
  chooseFiles: ['Choose catalogue files…', '選擇目錄檔案…'],
  useSample: ['Use the sample catalogue', '改用範例目錄'],
  sampleInUse: ['In use: the sample catalogue (%1 lubricators, %2 bearings).',
                '使用中：範例目錄（%1 種潤滑器，%2 種軸承）。'],
  ownInUse: ['In use: your catalogue (%1 lubricators, %2 bearings), kept in this browser.',
             '使用中：您的目錄（%1 種潤滑器，%2 種軸承），保存在此瀏覽器中。'],
  ownNotKept: ['In use: your catalogue (%1 lubricators, %2 bearings); this browser does not keep it for the next visit.',
               '使用中：您的目錄（%1 種潤滑器，%2 種軸承）；此瀏覽器無法保存到下次開啟。'],
  loaded: ['%1 loaded.', '已載入 %1。'],
  unknownName: ['%1 is neither Lubricator.db nor Bearingspec.db: choose files of these names. The catalogue in use stays.',
                '%1 不是 Lubricator.db 或 Bearingspec.db，請選擇這兩個名稱的檔案。目前的目錄不變。'],
  twice: ['Choose one Lubricator.db and one Bearingspec.db at most. The catalogue in use stays.',
          '每種檔案最多選擇一個。目前的目錄不變。'],
  tooLarge: ['%1 holds %2 MB, more than a catalogue can (64 MB at most). The catalogue in use stays.',
             '%1 有 %2 MB，超過目錄的上限（64 MB）。目前的目錄不變。'],
  unreadable: ['%1 could not be read. The catalogue in use stays.', '無法讀取 %1。目前的目錄不變。'],
  noLubricatorLine: ['%1 holds no line of a lubricator (name,capacity in ml). The catalogue in use stays.',
                     '%1 中沒有潤滑器資料列（名稱,容量 ml）。目前的目錄不變。'],
  noBearingLine: ['%1 holds no line of a bearing (number,type,D,d,B,duct). The catalogue in use stays.',
                  '%1 中沒有軸承資料列（號碼,類型,D,d,B,注脂方式）。目前的目錄不變。'],
  binaryHint: [' It holds bytes no text file has: save it as plain text or UTF-8.',
               '檔案中含有文字檔不會有的位元組，請另存為純文字或 UTF-8。'],
  storedUnusable: ['The catalogue kept in this browser could not be used; the sample catalogue is in use.',
                   '此瀏覽器保存的目錄無法使用，已改用範例目錄。'],
  engineFailed: ['The calculator could not start in this browser: %1', '計算器無法在此瀏覽器中啟動：%1'],
};

// A page text in a language (1 English, 2 Traditional Chinese) with its blanks filled in.
export function pageText(name, language, ...values) {
  let text = pageTexts[name][language === 2 ? 1 : 0];
  values.forEach((value, i) => { text = text.replace(`%${i + 1}`, value); });
  return text;
}
