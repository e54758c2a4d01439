/*
 * Finds a maximum-weight matching over 0-based vertices. MaximumWeightMatching filters the edges,
 * shifts them to 1-based indices and stores them in a dense Blossom matrix; Solve then runs stages
 * of Search until none augments, and converts the 1-based matches back to 0-based partners. Within
 * a stage, Search grows an alternating forest from free outer vertices. OnTightEdge either extends
 * the forest, contracts an odd cycle through AddBlossom, or augments through Augment and SetMatch.
 * When the queue empties, the duals in lab_ move by the smallest slack. Blossoms share st_,
 * flower_ and the edge matrix with their vertices, so each contraction rewrites the blossom's row
 * and column, and ExpandBlossom undoes that labelling.
 */
#include "chemistry/WeightedMatching.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace {

// Edmonds' weighted blossom algorithm in its dense form. Vertices are 1..n,
// blossoms n+1..2n; `lab` holds the dual variables (doubled, so that all
// arithmetic stays in integers), `st` the outermost blossom of each vertex,
// `S` its label in the search forest (0 even, 1 odd, -1 free).
class Blossom {
public:
    // Every table gets 2n+1 slots, so index 0 can mean none and blossoms can use slots n+1..2n;
    // the edge matrix is size_ squared, so n=100 gives 201*201 edges. flowerFrom_ has only n+1
    // columns because it maps a blossom and an original vertex to the child holding that vertex.
    explicit Blossom(int n)
        : n_(n), size_(2 * n + 1), g_(static_cast<size_t>(size_) * size_), lab_(size_, 0), match_(size_, 0),
          slack_(size_, 0), st_(size_, 0), pa_(size_, 0), S_(size_, 0), vis_(size_, 0),
          flowerFrom_(static_cast<size_t>(size_) * (n + 1), 0), flower_(size_) {
        // Each entry records its own endpoints with weight 0, which the code reads as no edge;
        // when a blossom later copies a row, those stored endpoints keep naming original vertices.
        for (int u = 1; u < size_; ++u)
            for (int v = 1; v < size_; ++v) G(u, v) = Edge{u, v, 0};
    }

    // Keeps the heavier of repeated edges and writes both directions so the matrix stays
    // symmetric; a weight not above the stored one is dropped.
    void SetWeight(int u, int v, int64_t w) {
        if (w > G(u, v).w) {
            G(u, v).w = w;
            G(v, u).w = w;
        }
    }

    // Resets per-vertex state and starts every vertex's doubled dual at the largest weight, so
    // each Delta lab_u+lab_v-2w starts non-negative: with maxWeight 7, an edge of weight 7 starts
    // tight at 7+7-14=0.
    std::vector<int> Solve() {
        nx_ = n_;
        for (int u = 0; u <= n_; ++u) {
            st_[u] = u;
            flower_[u].clear();
        }
        int64_t maxWeight = 0;
        for (int u = 1; u <= n_; ++u)
            for (int v = 1; v <= n_; ++v) {
                // Each vertex is its own child for FlowerFrom; 0 marks a vertex not inside.
                FlowerFrom(u, v) = (u == v ? u : 0);
                maxWeight = std::max(maxWeight, G(u, v).w);
            }
        for (int u = 1; u <= n_; ++u) lab_[u] = maxWeight;
        // Each successful Search grows the matching by one pair; the loop ends when Search finds
        // no free vertex or a free vertex's dual would reach 0.
        while (Search()) {
        }
        // match_ holds 1-based partners with 0 for none, so only matched vertices are written and
        // the rest stay -1.
        std::vector<int> partner(static_cast<size_t>(n_), -1);
        for (int u = 1; u <= n_; ++u)
            if (match_[u] != 0) partner[static_cast<size_t>(u - 1)] = match_[u] - 1;
        return partner;
    }

private:
    struct Edge {
        int u, v;
        int64_t w;
    };
    // Row-major index into the (2n+1)-square matrix; u and v may be blossoms.
    Edge& G(int u, int v) { return g_[static_cast<size_t>(u) * size_ + v]; }
    // Row b, column x: the direct child of blossom b that contains original vertex x, or 0.
    int& FlowerFrom(int b, int x) { return flowerFrom_[static_cast<size_t>(b) * (n_ + 1) + x]; }

    // Reduced cost in doubled units; 0 means tight, so the forest can use the edge without a dual
    // change. Example: labels 5 and 3 with weight 4 give 5+3-8=0.
    int64_t Delta(const Edge& e) const { return lab_[e.u] + lab_[e.v] - e.w * 2; }

    // slack_[x] keeps the vertex u whose edge to x has the smallest Delta; 0 means no candidate
    // yet.
    void UpdateSlack(int u, int x) {
        if (slack_[x] == 0 || Delta(G(u, x)) < Delta(G(slack_[x], x))) slack_[x] = u;
    }
    // Rebuilds x's best edge from scratch, counting only edges from vertices whose outermost
    // blossom is outer and is not x itself.
    void SetSlack(int x) {
        slack_[x] = 0;
        for (int u = 1; u <= n_; ++u)
            if (G(u, x).w > 0 && st_[u] != x && S_[st_[u]] == 0) UpdateSlack(u, x);
    }
    // Only original vertices enter the queue; a blossom is pushed by recursively pushing every
    // vertex inside it.
    void Push(int x) {
        if (x <= n_) queue_.push_back(x);
        else
            for (int i : flower_[x]) Push(i);
    }
    // Points x and every vertex nested in it at outermost blossom b.
    void SetSt(int x, int b) {
        st_[x] = b;
        if (x > n_)
            for (int i : flower_[x]) SetSt(i, b);
    }
    // flower_[b] is a cycle starting at the base. This returns xr's index after making the path
    // from base to xr even-length: if xr sits at an odd index, the tail is reversed, so in a cycle
    // of 5 index 3 becomes 5-3=2.
    int EvenPosition(int b, int xr) {
        auto& f = flower_[b];
        int pr = static_cast<int>(std::find(f.begin(), f.end(), xr) - f.begin());
        if (pr % 2 == 1) {
            std::reverse(f.begin() + 1, f.end());
            return static_cast<int>(f.size()) - pr;
        }
        return pr;
    }
    // Matches u toward v using the edge's stored endpoint. For a blossom, it rematches the cycle
    // pairs along the even path to child xr, matches xr outward, then rotates the flower so xr
    // becomes the base.
    void SetMatch(int u, int v) {
        match_[u] = G(u, v).v;
        if (u <= n_) return;
        const Edge e = G(u, v);
        const int xr = FlowerFrom(u, e.u);
        const int pr = EvenPosition(u, xr);
        // i^1 pairs index 0 with 1, 2 with 3 and so on, so consecutive children before xr are
        // matched to each other.
        for (int i = 0; i < pr; ++i) SetMatch(flower_[u][i], flower_[u][i ^ 1]);
        SetMatch(xr, v);
        std::rotate(flower_[u].begin(), flower_[u].begin() + pr, flower_[u].end());
    }
    // Walks up the forest: u is matched to v, the mate it displaced (xnv) is matched to its forest
    // parent, and the walk repeats from that parent until a free root gives xnv 0.
    void Augment(int u, int v) {
        for (;;) {
            const int xnv = st_[match_[u]];
            SetMatch(u, v);
            if (xnv == 0) return;
            SetMatch(xnv, st_[pa_[xnv]]);
            u = st_[pa_[xnv]];
            v = xnv;
        }
    }
    // Climbs alternately from u and v along mate then parent links, stamping each outer blossom
    // visited; the first one reached twice is the lowest common ancestor. 0 means the two lie in
    // different trees, so an augmenting path exists. The rising stamp avoids clearing vis_ on each
    // call.
    int CommonAncestor(int u, int v) {
        for (++visStamp_; u != 0 || v != 0; std::swap(u, v)) {
            if (u == 0) continue;
            if (vis_[u] == visStamp_) return u;
            vis_[u] = visStamp_;
            u = st_[match_[u]];
            if (u != 0) u = st_[pa_[u]];
        }
        return 0;
    }
    // Contracts the odd cycle formed by edge u-v and the tree paths to lca into a new blossom b,
    // taking the lowest free slot above n.
    void AddBlossom(int u, int lca, int v) {
        int b = n_ + 1;
        while (b <= nx_ && st_[b] != 0) ++b;
        // No free slot up to nx_, so the next index is taken.
        if (b > nx_) ++nx_;
        lab_[b] = 0;
        S_[b] = 0;
        // A blossom is matched exactly as its base lca is.
        match_[b] = match_[lca];
        auto& f = flower_[b];
        f.clear();
        f.push_back(lca);
        // Collects the path from u up to lca as pairs of an outer x and its mate y; the mates
        // become outer inside the blossom and are queued so their edges get scanned.
        for (int x = u, y; x != lca; x = st_[pa_[y]]) {
            f.push_back(x);
            f.push_back(y = st_[match_[x]]);
            Push(y);
        }
        // After the reversal the flower runs lca, the path down to u, then v and its path back up,
        // which is the cycle in order.
        std::reverse(f.begin() + 1, f.end());
        for (int x = v, y; x != lca; x = st_[pa_[y]]) {
            f.push_back(x);
            f.push_back(y = st_[match_[x]]);
            Push(y);
        }
        SetSt(b, b);
        // Clears b's row and column, then takes for each neighbour the child edge with the
        // smallest Delta.
        for (int x = 1; x <= nx_; ++x) {
            G(b, x).w = 0;
            G(x, b).w = 0;
        }
        for (int x = 1; x <= n_; ++x) FlowerFrom(b, x) = 0;
        for (int xs : f) {
            for (int x = 1; x <= nx_; ++x)
                if (G(b, x).w == 0 || Delta(G(xs, x)) < Delta(G(b, x))) {
                    G(b, x) = G(xs, x);
                    G(x, b) = G(x, xs);
                }
            // Records which child holds each original vertex.
            for (int x = 1; x <= n_; ++x)
                if (FlowerFrom(xs, x) != 0) FlowerFrom(b, x) = xs;
        }
        SetSlack(b);
    }
    // Dissolves an odd blossom whose dual reached 0. Its children become outermost again; those on
    // the even path from the base to the attached child xr stay in the tree with alternating
    // labels, xr takes b's odd place, and the rest become free.
    void ExpandBlossom(int b) {
        for (int x : flower_[b]) SetSt(x, x);
        // pa_[b] is the outer vertex b hangs from; the stored edge gives the original endpoint
        // inside b, and FlowerFrom gives its child.
        const int xr = FlowerFrom(b, G(b, pa_[b]).u);
        const int pr = EvenPosition(b, xr);
        for (int i = 0; i < pr; i += 2) {
            const int xs = flower_[b][i];
            const int xns = flower_[b][i + 1];
            // Each odd child's parent is the original vertex of its even neighbour across the
            // cycle edge.
            pa_[xs] = G(xns, xs).u;
            S_[xs] = 1;
            S_[xns] = 0;
            slack_[xs] = 0;
            SetSlack(xns);
            Push(xns);
        }
        S_[xr] = 1;
        pa_[xr] = pa_[b];
        // Children past xr lie off the tree path and become free.
        for (size_t i = static_cast<size_t>(pr) + 1; i < flower_[b].size(); ++i) {
            const int xs = flower_[b][i];
            S_[xs] = -1;
            SetSlack(xs);
        }
        // Frees slot b for reuse by AddBlossom.
        st_[b] = 0;
    }
    // True when the edge completed an augmenting path.
    bool OnTightEdge(const Edge& e) {
        // Works on the outermost blossoms of both ends. A free v becomes odd with parent e.u, and
        // its mate joins as outer. An outer v either closes a cycle in one tree, making a blossom,
        // or joins two trees, whose paths are then augmented from both ends. An odd v needs
        // nothing.
        const int u = st_[e.u];
        const int v = st_[e.v];
        if (S_[v] == -1) {
            pa_[v] = e.u;
            S_[v] = 1;
            const int nu = st_[match_[v]];
            slack_[v] = 0;
            slack_[nu] = 0;
            S_[nu] = 0;
            Push(nu);
        } else if (S_[v] == 0) {
            const int lca = CommonAncestor(u, v);
            if (lca == 0) {
                // Each call flips the alternating path from one endpoint back to its root.
                Augment(u, v);
                Augment(v, u);
                return true;
            }
            AddBlossom(u, lca, v);
        }
        return false;
    }
    // One stage: grows the forest until the matching can be augmented (true)
    // or no augmentation would add weight (false).
    bool Search() {
        // Resets labels for every slot up to nx_; unmatched outermost vertices and blossoms become
        // outer roots with no parent.
        std::fill(S_.begin() + 1, S_.begin() + nx_ + 1, -1);
        std::fill(slack_.begin() + 1, slack_.begin() + nx_ + 1, 0);
        queue_.clear();
        for (int x = 1; x <= nx_; ++x)
            if (st_[x] == x && match_[x] == 0) {
                pa_[x] = 0;
                S_[x] = 0;
                Push(x);
            }
        // Everything is matched, so no augmentation can exist.
        if (queue_.empty()) return false;
        for (;;) {
            while (!queue_.empty()) {
                const int u = queue_.front();
                queue_.pop_front();
                // A vertex may have been queued before its blossom turned odd; such entries are
                // skipped.
                if (S_[st_[u]] == 1) continue;
                // Scans only original neighbours; blossoms are reached through st_.
                for (int v = 1; v <= n_; ++v)
                    if (G(u, v).w > 0 && st_[u] != st_[v]) {
                        if (Delta(G(u, v)) == 0) {
                            if (OnTightEdge(G(u, v))) return true;
                        } else {
                            // Records the non-tight edge as a candidate for the next dual step.
                            UpdateSlack(u, st_[v]);
                        }
                    }
            }
            // d is the largest dual step keeping every Delta non-negative. Odd blossoms bound it
            // by half their doubled dual. Edges to free targets bound it by their full Delta,
            // since only one end moves. Outer-outer edges bound it by half, since both ends drop,
            // so a Delta of 6 allows d=3.
            int64_t d = std::numeric_limits<int64_t>::max();
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[b] == b && S_[b] == 1) d = std::min(d, lab_[b] / 2);
            for (int x = 1; x <= nx_; ++x)
                if (st_[x] == x && slack_[x] != 0) {
                    if (S_[x] == -1) d = std::min(d, Delta(G(slack_[x], x)));
                    else if (S_[x] == 0) d = std::min(d, Delta(G(slack_[x], x)) / 2);
                }
            // A free vertex whose dual would reach 0: the matching is best. Checked before
            // any label moves, so that a step still at its "no bound" value is never added.
            for (int u = 1; u <= n_; ++u)
                if (S_[st_[u]] == 0 && lab_[u] <= d) return false;
            // Outer vertices lose d and odd ones gain d, so tree edges stay tight; blossom duals
            // move by 2d the opposite way.
            for (int u = 1; u <= n_; ++u) {
                if (S_[st_[u]] == 0)
                    lab_[u] -= d;
                else if (S_[st_[u]] == 1)
                    lab_[u] += d;
            }
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[b] == b) {
                    if (S_[b] == 0) lab_[b] += d * 2;
                    else if (S_[b] == 1) lab_[b] -= d * 2;
                }
            // The step may have made recorded slack edges tight; each is handled now, and one that
            // augments ends the stage.
            queue_.clear();
            for (int x = 1; x <= nx_; ++x)
                if (st_[x] == x && slack_[x] != 0 && st_[slack_[x]] != x && Delta(G(slack_[x], x)) == 0)
                    if (OnTightEdge(G(slack_[x], x))) return true;
            // Odd blossoms whose dual fell to 0 are expanded so their children can be relabelled
            // before the queue is rescanned.
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[b] == b && S_[b] == 1 && lab_[b] == 0) ExpandBlossom(b);
        }
    }

    int n_;
    int size_;
    // Highest slot in use: n_ plus the blossom slots taken so far.
    int nx_ = 0;
    std::vector<Edge> g_;
    std::vector<int64_t> lab_;
    // pa_ holds, for an odd blossom, the original vertex of its outer parent; vis_ with visStamp_
    // serves CommonAncestor.
    std::vector<int> match_, slack_, st_, pa_, S_, vis_;
    int visStamp_ = 0;
    std::vector<int> flowerFrom_;
    // flower_[b] lists b's children in cycle order, base first.
    std::vector<std::vector<int>> flower_;
    std::deque<int> queue_;
};

}  // namespace

// No vertices give an empty vector; when no edge survives the filter, every vertex gets -1 without
// running Solve.
std::vector<int> MaximumWeightMatching(int vertexCount, const std::vector<WeightedEdge>& edges) {
    if (vertexCount <= 0) return {};
    Blossom blossom(vertexCount);
    bool any = false;
    for (const WeightedEdge& e : edges) {
        // Loops, out-of-range endpoints and non-positive weights are skipped, since Blossom treats
        // weight 0 as no edge.
        if (e.u < 0 || e.v < 0 || e.u >= vertexCount || e.v >= vertexCount || e.u == e.v || e.weight <= 0) continue;
        // Blossom counts vertices from 1.
        blossom.SetWeight(e.u + 1, e.v + 1, e.weight);
        any = true;
    }
    if (!any) return std::vector<int>(static_cast<size_t>(vertexCount), -1);
    return blossom.Solve();
}
