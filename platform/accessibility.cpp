// The windowless controls as Qt accessibility interfaces. The window host's
// interface lists the form's elements; each element or list item is a
// virtual child, made on first use and registered with Qt, which hands it to
// the AT-SPI bridge on Linux. Names, states and actions are read from the
// form's TAccessibleModel each time they are asked for, so they are never
// stale; changes are announced as Qt accessibility events.
//
// News (a new result, a refused value) must reach Orca 43 on Qt 6.4, which
// presents neither a label's text change ("not being presented due to
// role") nor a name or description change of anything but its locus of
// focus, and whose handlers of those changes fail on the object that Qt
// 6.4 sends as their value. What it does present is a notification that
// becomes showing, and one inside a status bar without the role word. So
// a status has one child of the notification role, its news: once the
// handler that announced it has finished, the news takes the status's
// answer and shows. Several announcements in one handler give one
// notification, the last, after the handler's focus and state changes.
// The news has no size, so a review of the screen passes it by, and it
// hides, its text gone, at the next change of anything else: nothing hidden
// keeps a text the window no longer shows.

#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <map>
#include <utility>

#include "platform/form.h"
#include "platform/window_host.h"

namespace vantorel {

namespace {

class TWindowAccessible;

// The item index of a status's news, its first child.
constexpr int kNewsItem = -2;
// The item index of a status's line: a label with the status's text and
// bounds, which Orca's status-bar command reads after the status's name.
constexpr int kLineItem = -3;

// A label or a status: read-only text.
bool IsText(TAccessibleRole role) {
  return role == TAccessibleRole::Label || role == TAccessibleRole::Status;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An element of the window, or an item of a list element.
class TNodeAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface {
 public:
  TNodeAccessible(TWindowAccessible& window, TAccessibleId id) : m_window(window), m_id(id) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The press (pick) action first, so it is the default one.
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // A label's or a status's text, read-only, without selection or caret.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  int characterCount() const override { return static_cast<int>(ShownText().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  TAccessibleId Id() const { return m_id; }
  std::vector<TAccessibleId> Children() const;
  TAccessibleNode Node() const;
  QString Name() const;
  // What a label or status shows: a status its Text, a label its name.
  QString ShownText() const;
  // The text last announced, for a label's or a status's text-change event.
  QString announcedText;

 private:
  TWindowAccessible& m_window;
  TAccessibleId m_id;
};

// The window host: its children are the form's elements.
class TWindowAccessible : public QAccessibleWidget {
 public:
  explicit TWindowAccessible(TWindowHost& host)
      : QAccessibleWidget(&host, QAccessible::Window), m_host(host), m_form(host.Form()) {}
  ~TWindowAccessible() override {
    if (m_listening) m_form.OnAccessibleChange = nullptr;
    for (auto& [key, node] : m_nodes) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
    }
  }

  int childCount() const override { return static_cast<int>(Inside(-1).size()); }
  QAccessibleInterface* child(int index) const override {
    Listen();
    const std::vector<TAccessibleId> elements = Inside(-1);
    if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
    return Node(elements[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<TAccessibleId> elements = Inside(-1);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (child == Node(elements[i])) return static_cast<int>(i);
    }
    return -1;
  }
  // The elements directly inside a group, or inside the window (-1).
  std::vector<TAccessibleId> Inside(int group) const {
    std::vector<TAccessibleId> inside;
    for (const int element : Model().Elements()) {
      if (Model().Describe({element, -1}).Within == group) inside.push_back({element, -1});
    }
    return inside;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* const element = child(i);
      if (element != nullptr && element->rect().contains(x, y)) return element;
    }
    return nullptr;
  }
  // How to use the window: Orca reads it after the window's name when the
  // window is activated.
  // Its status line follows, so that "where am I" on the window says it.
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    const TAccessibleNode window = Model().Describe({});
    return FromUtf8(window.Description + (window.Status.empty() ? "" : " " + window.Status));
  }

  QAccessibleInterface* focusChild() const override {
    Listen();
    for (const int element : Model().Elements()) {
      if (Model().Describe({element, -1}).Focused) return Node({element, -1});
      for (const int item : Model().Items(element)) {
        if (Model().Describe({element, item}).Focused) return Node({element, item});
      }
    }
    return nullptr;
  }

  // Qt makes the window's interface whenever the window is shown, reader or
  // not; the form's changes are announced only once a reader has asked for
  // the window's children.
  void Listen() const {
    if (m_listening) return;
    m_listening = true;
    m_form.OnAccessibleChange = [self = m_self](TAccessibleId id, TAccessibleChange change) {
      self->Announce(id, change);
    };
  }

  TAccessibleModel& Model() const { return *m_form.Accessible; }
  TWindowHost& Host() const { return m_host; }
  // The interface of an element or item, made and registered on first use.
  TNodeAccessible* Node(TAccessibleId id) const {
    auto& node = m_nodes[{id.Element, id.Item}];
    if (node == nullptr) {
      node = new TNodeAccessible(*m_self, id);
      QAccessible::registerAccessibleInterface(node);
    }
    return node;
  }

  // The news a status last showed; empty before its first.
  QString News(int element) const {
    const auto found = m_news.find(element);
    return found == m_news.end() ? QString() : found->second;
  }

 private:
  // The last announcement of a handler is shown once the handler is done.
  void QueueNews(int element) {
    const bool queued = m_pendingNews >= 0;
    m_pendingNews = element;
    if (queued) return;
    QMetaObject::invokeMethod(
        &m_host, [this] { ShowNews(); }, Qt::QueuedConnection);
  }

  void ShowNews() {
    const int element = std::exchange(m_pendingNews, -1);
    if (!QAccessible::isActive()) return;
    const QString text = FromUtf8(Model().Describe({element, -1}).Status);
    if (text.isEmpty()) return;
    HideNews();  // so that the same answer again shows anew
    m_news[element] = text;
    TNodeAccessible* const news = Node({element, kNewsItem});
    // The new name first, so that a client's cached name is fresh when the
    // notification shows.
    QAccessibleEvent named(news, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

  // The news shown hides, and forgets what it said.
  void HideNews() {
    for (auto& [element, text] : m_news) {
      if (text.isEmpty()) continue;
      text.clear();
      TNodeAccessible* const news = Node({element, kNewsItem});
      QAccessibleEvent hidden(news, QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&hidden);
      QAccessibleEvent named(news, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&named);
    }
  }

  // A label's or status's text changed: from what was last announced to now.
  static void AnnounceText(TNodeAccessible* label) {
    const QString now = label->ShownText();
    QAccessibleTextUpdateEvent text(label, 0, label->announcedText, now);
    QAccessible::updateAccessibility(&text);
    label->announcedText = now;
  }

  void Announce(TAccessibleId id, TAccessibleChange change) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* const target =
        id.Element < 0 ? static_cast<QAccessibleInterface*>(this) : Node(id);
    if (change != TAccessibleChange::Announcement) HideNews();
    switch (change) {
      case TAccessibleChange::Focus: {
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        break;
      }
      case TAccessibleChange::Name: {
        QAccessibleEvent event(target, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        if (id.Element >= 0 && IsText(Model().Describe(id).Role)) AnnounceText(Node(id));
        if (id.Element >= 0 && Model().Describe(id).Role == TAccessibleRole::Status) {
          TNodeAccessible* const line = Node({id.Element, kLineItem});
          QAccessibleEvent named(line, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&named);
          AnnounceText(line);
        }
        break;
      }
      case TAccessibleChange::Selection: {
        QAccessibleEvent event(target, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
        break;
      }
      case TAccessibleChange::Checked: {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(target, checked);
        // Qt 6.4's bridge tells of a checked state only: neither a selected
        // state nor a selection within a list reaches AT-SPI clients.
        QAccessible::updateAccessibility(&event);
        break;
      }
      case TAccessibleChange::Children: {
        QAccessibleEvent event(target, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
        break;
      }
      case TAccessibleChange::Announcement: QueueNews(id.Element); break;
    }
  }

  TWindowHost& m_host;
  TForm& m_form;
  // Qt asks its questions through const members and hands the interfaces
  // they answer with to clients that act on them: the nodes made there, and
  // the form's announcements once a reader listens, reach the window through
  // this pointer, taken while it was being made.
  TWindowAccessible* const m_self = this;
  mutable std::map<std::pair<int, int>, TNodeAccessible*> m_nodes;
  mutable bool m_listening = false;
  int m_pendingNews = -1;  // the status whose news shows once the handler is done
  std::map<int, QString> m_news;
};

QWindow* TNodeAccessible::window() const { return m_window.window(); }

// A status's news is a notification of no size at the status's corner,
// hidden but while it says the window's last answer.
TAccessibleNode TNodeAccessible::Node() const {
  if (m_id.Item == kLineItem) {
    const TAccessibleNode status = m_window.Model().Describe({m_id.Element, -1});
    TAccessibleNode line;
    line.Role = TAccessibleRole::Label;
    line.Name = status.Text;
    line.Bounds = status.Bounds;
    return line;
  }
  if (m_id.Item != kNewsItem) return m_window.Model().Describe(m_id);
  TAccessibleNode news;
  news.Role = TAccessibleRole::Label;
  const TRect status = m_window.Model().Describe({m_id.Element, -1}).Bounds;
  news.Bounds = {status.Left, status.Top, status.Left, status.Top};
  return news;
}

QString TNodeAccessible::Name() const {
  return m_id.Item == kNewsItem ? m_window.News(m_id.Element) : FromUtf8(Node().Name);
}

QString TNodeAccessible::ShownText() const {
  const TAccessibleNode node = Node();
  return node.Role == TAccessibleRole::Status ? FromUtf8(node.Text) : Name();
}

QAccessibleInterface* TNodeAccessible::parent() const {
  if (m_id.Item != -1) return m_window.Node({m_id.Element, -1});
  const int group = Node().Within;
  if (group >= 0) return m_window.Node({group, -1});
  return &m_window;
}

// A list's children are its items; a group's, the elements inside it; a
// status's, its news and its line.
std::vector<TAccessibleId> TNodeAccessible::Children() const {
  if (m_id.Item != -1) return {};
  const TAccessibleRole role = Node().Role;
  if (role == TAccessibleRole::Status)
    return {{m_id.Element, kNewsItem}, {m_id.Element, kLineItem}};
  if (role == TAccessibleRole::Group) return m_window.Inside(m_id.Element);
  std::vector<TAccessibleId> items;
  for (const int item : m_window.Model().Items(m_id.Element)) items.push_back({m_id.Element, item});
  return items;
}

int TNodeAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* TNodeAccessible::child(int index) const {
  const std::vector<TAccessibleId> children = Children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return m_window.Node(children[static_cast<std::size_t>(index)]);
}

int TNodeAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<TAccessibleId> children = Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (child == m_window.Node(children[i])) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* TNodeAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* const item = child(i);
    if (item != nullptr && item->rect().contains(x, y)) return item;
  }
  return nullptr;
}

QString TNodeAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return Name();
  if (kind == QAccessible::Description) return FromUtf8(Node().Description);
  return {};
}

QRect TNodeAccessible::rect() const {
  const TRect bounds = Node().Bounds;
  const QPoint topLeft = m_window.Host().mapToGlobal(QPoint(bounds.Left, bounds.Top));
  return {topLeft, QSize(bounds.Width(), bounds.Height())};
}

QAccessible::Role TNodeAccessible::role() const {
  if (m_id.Item == kNewsItem) return QAccessible::Notification;
  switch (Node().Role) {
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
    case TAccessibleRole::List: return QAccessible::List;
    case TAccessibleRole::ListItem: return QAccessible::ListItem;
    case TAccessibleRole::PushButton: return QAccessible::Button;
    case TAccessibleRole::RadioButton: return QAccessible::RadioButton;
    case TAccessibleRole::Group: return QAccessible::Grouping;
    case TAccessibleRole::Label: return QAccessible::StaticText;
    case TAccessibleRole::Status: return QAccessible::StatusBar;
  }
  return QAccessible::NoRole;
}

QAccessible::State TNodeAccessible::state() const {
  const TAccessibleNode node = Node();
  QAccessible::State state;
  state.focusable = node.Focusable;
  state.focused = node.Focused;
  state.selectable = node.Selectable;
  state.selected = node.Selected;
  state.checkable = node.Checkable;
  state.checked = node.Checked;
  state.readOnly = IsText(node.Role);
  state.invisible = m_id.Item == kNewsItem && Name().isEmpty();
  return state;
}

void* TNodeAccessible::interface_cast(QAccessible::InterfaceType type) {
  const TAccessibleNode node = Node();
  if (type == QAccessible::ActionInterface && (node.HasPress || node.Focusable)) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  if (type == QAccessible::TextInterface && IsText(node.Role) && m_id.Item != kNewsItem) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return nullptr;
}

QStringList TNodeAccessible::actionNames() const {
  const TAccessibleNode node = Node();
  QStringList names;
  if (node.HasPress) names << pressAction();
  if (node.Focusable) names << setFocusAction();
  return names;
}

void TNodeAccessible::doAction(const QString& name) {
  if (name == pressAction())
    m_window.Model().Press(m_id);
  else if (name == setFocusAction())
    m_window.Model().Focus(m_id);
}

QString TNodeAccessible::text(int start, int end) const {
  const QString all = ShownText();
  if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
  if (start < 0) start = 0;
  return start >= end ? QString() : all.mid(start, end - start);
}

// The application as Qt describes it, but for its description: how to use
// its window (Qt's own says where the executable lies).
class TApplicationAccessible : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleApplication::text(kind);
    for (QWidget* const widget : QApplication::topLevelWidgets()) {
      auto* const host = dynamic_cast<TWindowHost*>(widget);
      if (host != nullptr && host->Form().Accessible != nullptr)
        return FromUtf8(host->Form().Accessible->Describe({}).Description);
    }
    return {};
  }
};

// Qt asks each factory for every object that needs an interface; ours
// answers for the application and for window hosts whose form describes
// itself.
QAccessibleInterface* WindowHostFactory(const QString&, QObject* object) {
  if (object != nullptr && object == QCoreApplication::instance())
    return new TApplicationAccessible;
  auto* const host = dynamic_cast<TWindowHost*>(object);
  if (host == nullptr || host->Form().Accessible == nullptr) return nullptr;
  return new TWindowAccessible(*host);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(WindowHostFactory); }

}  // namespace vantorel
