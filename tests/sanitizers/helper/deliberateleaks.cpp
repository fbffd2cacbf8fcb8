// Leaks one block on purpose in each place where Qt calls code of ours from inside the window
// system's and the scene graph's own calls: a window's expose event, a Qt Quick item's paint
// node update, and a scene-graph material's state update. The sanitizers' tests run it with the
// project's leak suppressions and check that LeakSanitizer reports all three: a suppression that
// matches a frame above any of them would hide our own leaks there as well.
//
// Runs on the offscreen platform, drawing with OpenGL on the X display it is given, and prints
// "drew with OpenGL" once the material has been drawn.
#include <QGuiApplication>
#include <QOpenGLShaderProgram>
#include <QQuickItem>
#include <QQuickView>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QTimer>
#include <QWindow>

#include <cstddef>
#include <cstdio>

namespace {

// The block's address goes out of sight as soon as it is made, so that nothing holds it at exit.
char* volatile g_pLastBlock = nullptr;
bool g_drewTheMaterial = false;

void leakOneBlock(std::size_t bytes)
{
    g_pLastBlock = new char[bytes];
    g_pLastBlock = nullptr;
}

class TLeakingWindow : public QWindow
{
protected:
    void exposeEvent(QExposeEvent*) override
    {
        if (!m_leaked) {
            m_leaked = true;
            leakOneBlock(17);
        }
    }

private:
    bool m_leaked = false;
};

class TLeakingShader : public QSGMaterialShader
{
public:
    const char* vertexShader() const override
    {
        return "attribute highp vec4 vertex;\n"
               "uniform highp mat4 matrix;\n"
               "void main() { gl_Position = matrix * vertex; }\n";
    }
    const char* fragmentShader() const override { return "void main() { gl_FragColor = vec4(0.8, 0.2, 0.2, 1.0); }\n"; }
    const char* const* attributeNames() const override
    {
        static const char* const names[] = {"vertex", nullptr};
        return names;
    }
    void initialize() override { m_matrix = program()->uniformLocation("matrix"); }
    void updateState(const RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        if (!g_drewTheMaterial) {
            g_drewTheMaterial = true;
            leakOneBlock(23);
        }
        if (state.isMatrixDirty())
            program()->setUniformValue(m_matrix, state.combinedMatrix());
    }

private:
    int m_matrix = -1;
};

class TLeakingMaterial : public QSGMaterial
{
public:
    QSGMaterialType* type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader() const override { return new TLeakingShader; }
};

class TLeakingItem : public QQuickItem
{
public:
    explicit TLeakingItem(QQuickItem* pParent)
        : QQuickItem(pParent)
    {
        setFlag(ItemHasContents);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*) override
    {
        if (pOldNode)
            return pOldNode;
        leakOneBlock(19);
        auto* pGeometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        pGeometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        QSGGeometry::Point2D* pVertices = pGeometry->vertexDataAsPoint2D();
        pVertices[0].set(0, 0);
        pVertices[1].set(float(width()), 0);
        pVertices[2].set(0, float(height()));
        pVertices[3].set(float(width()), float(height()));
        auto* pNode = new QSGGeometryNode;
        pNode->setGeometry(pGeometry);
        pNode->setMaterial(new TLeakingMaterial);
        pNode->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        return pNode;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);

    TLeakingWindow window;
    window.resize(40, 40);
    window.show();

    QQuickView view;
    view.resize(100, 100);
    auto* pItem = new TLeakingItem(view.contentItem());
    pItem->setSize(QSizeF(60, 60));
    QObject::connect(&view, &QQuickWindow::frameSwapped, &application, [&application] {
        if (g_drewTheMaterial)
            application.quit();
    });
    view.show();

    // A machine whose display draws nothing ends here, and the tests say so.
    QTimer::singleShot(60000, &application, [&application] { application.exit(2); });
    const int status = application.exec();
    // Flushed here: LeakSanitizer ends the process at exit without flushing what is buffered.
    if (g_drewTheMaterial) {
        std::puts("drew with OpenGL");
        std::fflush(stdout);
    }
    return status;
}
