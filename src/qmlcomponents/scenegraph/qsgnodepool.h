#pragma once

#include <memory>
#include <vector>

namespace marok::qmlcomponents {

// Nodes of one class that left the tree, kept for reuse so that a steady frame allocates no
// node. Grows to the largest number ever returned; deletes its nodes with itself.
template <typename TNode>
class TQSGNodePool
{
public:
    TQSGNodePool() = default;
    virtual ~TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool&) = delete;
    TQSGNodePool& operator=(const TQSGNodePool&) = delete;

    // The last returned node, or a new one when the pool is empty; owned by the caller.
    TNode* take()
    {
        if (m_nodes.empty())
            return new TNode();
        TNode* pNode = m_nodes.back().release();
        m_nodes.pop_back();
        return pNode;
    }
    void give(TNode* pNode) { m_nodes.emplace_back(pNode); }
    std::size_t size() const { return m_nodes.size(); }

private:
    std::vector<std::unique_ptr<TNode>> m_nodes;
};

}  // namespace marok::qmlcomponents
