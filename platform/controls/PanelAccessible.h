// What assistive technology reads of a panel: its caption, and its visible children in reading order.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A factory for QAccessible::installFactory: the account of a TPanel, nothing for other objects.
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object);
