#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace sippora {

// The parts of the program that need a large Qt module (the sound through Qt
// Multimedia, the statistics chart through Qt Charts) are Qt plugins of the
// program's own, loaded when first needed: a start that neither plays a sound
// nor shows the chart before its first painting does not load and bind those
// libraries. Each module's root object implements one interface declared
// beside its user (Q_DECLARE_INTERFACE).
//
// The folders searched, in this order: the installed layout's module folder
// relative to the program (bin/../lib/sippora), then "sippora-modules" beside
// the program, where the build tree puts them.
QStringList ProgramModuleDirectories();

// The root object of the module `name` (its base name, as "sippora_sound";
// prefix and suffix are the platform's), loaded at the first call and kept
// until the program ends. Nothing, with `error` saying why, when it cannot be
// found or loaded.
QObject* LoadProgramModule(const QString& name, QString& error);

// The same as the interface `Interface`; a module that does not implement it
// is an error.
template <typename Interface> Interface* LoadProgramModule(const QString& name, QString& error) {
    QObject* root = LoadProgramModule(name, error);
    if (root == nullptr) {
        return nullptr;
    }
    auto* module = qobject_cast<Interface*>(root);
    if (module == nullptr) {
        error = QStringLiteral("%1: not the interface %2")
                    .arg(name, qobject_interface_iid<Interface*>());
    }
    return module;
}

} // namespace sippora
