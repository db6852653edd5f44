// The search on the start page and the sorting of the lists' columns. Every
// page works without this script; the search alone needs it.
(function () {
  "use strict";
  function norm(s) {
    return s.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  var form = document.getElementById("zoek");
  if (form && typeof ZOEK !== "undefined") {
    var invo = document.getElementById("zoek-in");
    var uit = document.getElementById("zoek-uit");
    var stat = document.getElementById("zoek-stat");
    var kop = document.getElementById("zoek-kop");
    var geen = stat.getAttribute("data-geen");
    var MAX = 200;
    var zoek = function () {
      var v = norm(invo.value.trim());
      uit.textContent = "";
      kop.hidden = v === "";
      if (v === "") { stat.textContent = ""; return; }
      var n = 0;
      for (var i = 0; i < ZOEK.length; i++) {
        var naam = ZOEK[i][0], nn = norm(naam), pers = ZOEK[i][1];
        for (var j = 0; j < pers.length; j++) {
          var p = pers[j];
          if (nn.indexOf(v) < 0 && norm(p[0] + " " + naam).indexOf(v) < 0) continue;
          if (++n > MAX) continue;
          var li = document.createElement("li");
          var a = document.createElement("a");
          a.href = "p/" + p[2] + ".html#p-" + p[3];
          a.textContent = p[0] + " " + naam + (p[1] ? " (" + p[1] + ")" : "");
          li.appendChild(a);
          uit.appendChild(li);
        }
      }
      stat.textContent = n === 0 ? geen : (n > MAX ? MAX + " / " + n : String(n));
    };
    form.addEventListener("submit", function (e) { e.preventDefault(); zoek(); });
    invo.addEventListener("input", zoek);
  }

  // A button in each column head sorts the rows by that column.
  var tabn = document.querySelectorAll("table.sort");
  Array.prototype.forEach.call(tabn, function (tab) {
    var kopn = tab.tHead ? tab.tHead.rows[0].cells : [];
    Array.prototype.forEach.call(kopn, function (th, k) {
      var knop = document.createElement("button");
      knop.type = "button";
      knop.textContent = th.textContent;
      th.textContent = "";
      th.appendChild(knop);
      knop.addEventListener("click", function () {
        var op = th.getAttribute("aria-sort") !== "ascending";
        Array.prototype.forEach.call(kopn, function (c) { c.removeAttribute("aria-sort"); });
        th.setAttribute("aria-sort", op ? "ascending" : "descending");
        var body = tab.tBodies[0];
        var rijn = Array.prototype.slice.call(body.rows);
        rijn.sort(function (a, b) {
          var x = a.cells[k].textContent, y = b.cells[k].textContent;
          var r = x.localeCompare(y, document.documentElement.lang, { numeric: true, sensitivity: "base" });
          return op ? r : -r;
        });
        rijn.forEach(function (r) { body.appendChild(r); });
      });
    });
  });
})();
