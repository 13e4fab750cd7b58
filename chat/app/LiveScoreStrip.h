#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
#ifdef ZEPHYRION_CHAT_WEBENGINE
class QWebEngineView;
#endif

namespace zeph {

// The content of the live-score strip: the maker's live-score page in a web view when the
// program was built with Qt WebEngine, otherwise a line with a link that opens the page in
// the desktop's browser.
class LiveScoreStrip : public QWidget {
    Q_OBJECT

  public:
    explicit LiveScoreStrip(QWidget* parent = nullptr);

    // Shows `url`; "about:blank" empties the strip.
    void Navigate(const QUrl& url);
    QUrl Address() const { return m_address; }
    static bool HasWebView();

  private:
    QUrl m_address;
#ifdef ZEPHYRION_CHAT_WEBENGINE
    QWebEngineView* m_view = nullptr;
#else
    QLabel* m_label = nullptr;
#endif
};

} // namespace zeph
