// The automatic accessibility check: axe-core, injected into the page as it
// stands, and what it finds of serious or critical impact.
import type { Page } from '@playwright/test';

const AXE = require.resolve('axe-core/axe.min.js');

export interface Finding {
  rule: string;
  impact: string;
  targets: string[];
}

// The serious and critical violations on the page as it is shown now.
export async function seriousFindings(page: Page): Promise<Finding[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: AXE });
  const found = await page.evaluate(async () => {
    const result = await (window as any).axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v: any) => ({
      rule: v.id,
      impact: v.impact,
      targets: v.nodes.map((n: any) => `${n.target.join(' ')}${n.failureSummary ? `: ${n.failureSummary.split('\n')[1] || ''}` : ''}`),
    }));
  });
  return (found as Finding[]).filter((f) => f.impact === 'serious' || f.impact === 'critical');
}
