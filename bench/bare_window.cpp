// The floor for start-up: a Qt window of the main window's size, with a menu and a grid and nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("Меню")->addAction("Выход");
    window.setCentralWidget(new QTableWidget(40, 5));
    window.resize(1016, 708);
    window.show();
    return QApplication::exec();
}
